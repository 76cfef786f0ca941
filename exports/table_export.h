#pragma once

#include "calc/load_table.h"
#include "engine/messages.h"

#include <filesystem>
#include <optional>

// Saving the load tables as a spreadsheet file the user named.
namespace korvent::exports {

enum class TableExportFormat { Csv, Xlsx };

// The format a file name asks for by its extension, in any case: ".csv" or ".xlsx"; none for
// any other name.
std::optional<TableExportFormat> tableExportFormatFor(const std::filesystem::path& file);

// Saves the tables of `result` under exactly `file` (no extension is added) through
// files::saveDocument, so a failed save leaves an existing file as it was. On failure shows the
// reason through `messages`, in the words of a failed report save, and returns false. Never
// throws.
bool saveTableExport(const calc::LoadTableResult& result, const std::filesystem::path& file,
                     TableExportFormat format, Messages& messages);

} // namespace korvent::exports
