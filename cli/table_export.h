#pragma once

#include "calc/load_table.h"
#include "exports/table_export.h"

#include <ostream>
#include <string>

// korvent-cli tabla --informe: the load tables saved as a spreadsheet file.
namespace korvent::cli {

// The format `file` asks for by its extension, ".csv" or ".xlsx" in any case; any other name is
// a usage error, found before the calculation runs.
exports::TableExportFormat tableExportFormat(const std::string& file);

// Saves the tables of `result` to `file`, in the format of its name, as the table forms export
// them; false, with the reason on `err`, when the calculation stopped or the file could not be
// saved.
bool writeTableExport(const std::string& file, const calc::LoadTableResult& result,
                      std::ostream& err);

} // namespace korvent::cli
