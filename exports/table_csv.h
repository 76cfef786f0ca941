#pragma once

#include "calc/load_table.h"

#include <string>

// The load tables as one CSV file for Spanish spreadsheets.
namespace korvent::exports {

// The bytes of the CSV file: UTF-8 with a byte-order mark, fields separated by ";" (the cell
// texts keep their decimal comma), lines ended by CR LF, a field holding ";", a quote, CR or LF
// quoted with its quotes doubled. Each sheet of tableSheets in turn (the four tables, then the
// governing checks), then the cell states (cellStatesSheet), after an empty line from the one
// before: its title, the lines of the parameter text, an empty line, the depth heading over the
// depths, then one line per span with the span first and the cell texts exactly as on the form;
// after a table, an empty line, "Leyenda" and the legend's texts, one a line.
std::string tableCsv(const calc::LoadTableResult& result);

} // namespace korvent::exports
