#pragma once

#include "calc/load_table.h"
#include "calc/load_table_look.h"

#include <array>
#include <string>
#include <vector>

// The load tables as the exports lay them out: one sheet per table form, with the title band, the
// parameter text, the headings of the grid, the cells with their states and the legend.
namespace korvent::exports {

struct SheetCell {
    std::string text; // exactly as on the form
    calc::CellState state = calc::CellState::Blank;
};

// One entry of a sheet's legend: a colour swatch with its text, or a note without a colour.
struct LegendEntry {
    const calc::CellColour* colour = nullptr;
    std::string text;
};

struct TableSheet {
    std::string name;  // the name of the sheet in a workbook, at most 31 characters
    std::string title; // the title band
    std::vector<std::string> parameterLines; // the lines of the parameter text that hold text
    std::array<std::string, calc::kTableColumns> columnHeadings; // depths, mm
    std::array<std::string, calc::kTableRows> rowHeadings;       // spans, m
    std::array<std::array<SheetCell, calc::kTableColumns>, calc::kTableRows> cells;
    std::vector<LegendEntry> legend;
};

// The sheet of one table form of `result`.
TableSheet tableSheet(const calc::LoadTableResult& result, calc::TableForm table);

// The sheets of every export, in the order load, negative reinforcement, positive
// reinforcement, bar per rib.
std::vector<TableSheet> tableSheets(const calc::LoadTableResult& result);

} // namespace korvent::exports
