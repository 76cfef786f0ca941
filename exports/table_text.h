#pragma once

#include "calc/load_table.h"

#include <string>

// One load table as the text a copy puts on the clipboard.
namespace korvent::exports {

// The grid of `table` with its headings as tab-separated lines, each ended by LF, which a
// spreadsheet pastes as a grid: the depth heading over the depths, then the span heading and
// the depths, then one line per span with the span first and the cell texts exactly as on the
// form. After an empty line, the cells' states (cellStatesSheet) the same way under their title,
// so that a propped cell or one whose insulation fails is known without its colour.
std::string tableTabText(const calc::LoadTableResult& result, calc::TableForm table);

} // namespace korvent::exports
