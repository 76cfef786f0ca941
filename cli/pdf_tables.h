#pragma once

#include "calc/load_table.h"

#include <ostream>
#include <string>

// `tabla --informe NAME.pdf`: the four load tables as one PDF, drawn by the module korvent-pdf.so
// (cli/pdf_report.h), which only a run that asks for a PDF loads.
namespace korvent::cli {

// Saves the four tables of `table` under exactly `file` with the pictures of the program's
// picture folder, as the table forms' "Exportar…" saves them, with `project` (the project's name
// and author, or empty) in the footer; false, with the reason on `err`, when the calculation
// stopped or the file could not be saved. The pictures left out are named on `err`.
bool writeTablesPdf(const std::string& file, const calc::LoadTableResult& table,
                    const std::string& project, std::ostream& err);

} // namespace korvent::cli
