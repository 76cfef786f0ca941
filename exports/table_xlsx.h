#pragma once

#include "calc/load_table.h"

#include <optional>
#include <string>
#include <string_view>

// The load tables as an Excel workbook (XLSX), written with libxlsxwriter.
namespace korvent::exports {

// The bytes of the workbook: one sheet per sheet of tableSheets (the four tables, then the
// governing checks), each holding the title, the lines of the parameter text, the depth heading
// over the depths, one row per span with the span first, and the legend; cells on the colours of
// the form, a cell that is one number stored as that number (with the form's trailing or leading
// comma kept by its number format), any other text as text; columns as wide as the headings and
// cells they hold. libxlsxwriter only writes to a file: the workbook is built in a new private
// folder under the temporary folder ($TMPDIR, else /tmp), read back and the folder removed.
// Throws files::DocumentFailure when the temporary folder fails, std::bad_alloc, or
// std::logic_error on a fault of the program.
std::string tableXlsx(const calc::LoadTableResult& result);

// The number a cell text holds when it is one number in the program's form (digits with at
// most one decimal comma: "12,3", "245,", ",62", "100"); none for any other text.
std::optional<double> cellNumber(std::string_view text);

} // namespace korvent::exports
