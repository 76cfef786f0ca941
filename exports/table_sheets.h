#pragma once

#include "calc/load_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The load tables as the exports lay them out: one sheet per table form and one of the governing
// checks, each with its title, the parameter text, the headings of the grid, the cells with
// their states and the legend.
namespace korvent::exports {

// The sheets in their order: the four table forms (by calc::TableForm), then the checks.
enum class Sheet { Load, Negative, Positive, Diameter, Criterion };
inline constexpr std::array<Sheet, 5> kSheets{Sheet::Load, Sheet::Negative, Sheet::Positive,
                                              Sheet::Diameter, Sheet::Criterion};

struct SheetCell {
    std::string text; // exactly as on the form; on the checks' sheet the check's name
    calc::CellState state = calc::CellState::Blank;
};

// One entry of a sheet's legend: a swatch of a cell colour (&H00BBGGRR) with its meaning, or a
// note without a colour.
struct LegendEntry {
    std::optional<std::uint32_t> colour;
    std::string text;
};

struct TableSheet {
    std::string name;  // the name of the sheet in a workbook, at most 31 characters
    std::string title; // the title band of the form
    std::vector<std::string> parameterLines; // the lines of the parameter text that hold text
    std::array<std::string, calc::kTableColumns> columnHeadings; // depths, mm
    std::array<std::string, calc::kTableRows> rowHeadings;       // spans, m
    std::array<std::array<SheetCell, calc::kTableColumns>, calc::kTableRows> cells;
    std::vector<LegendEntry> legend; // as the form's legend shows it
};

// The title of the checks' sheet.
inline constexpr const char* kCriterionTitle = "CRITERIO QUE LIMITA Qmáx";
// The title of the cell states' grid of the texts a spreadsheet reads without the colours.
inline constexpr const char* kCellStatesTitle = "ESTADO DE LAS CELDAS";

// One sheet of `result`. The checks' sheet names in each cell with a load (normal or one prop)
// the check that limits it ("FLEXIÓN", "RASANTE", "CORTANTE", "FLECHA"), with the cell states
// and legend of the load table.
TableSheet tableSheet(const calc::LoadTableResult& result, Sheet sheet);

// The states of the cells of `result` as a grid for the exports that have no colours (CSV and
// the clipboard): a propped cell holds "1 PUNTAL", one whose insulation fails "ISOLACIÓN
// INSUFICIENTE", one without a fire solution "SIN SOLUCIÓN EN INCENDIO" (the legend's texts of
// their colours); the others are empty. Titled kCellStatesTitle, with the parameters and
// headings of the tables and no legend.
TableSheet cellStatesSheet(const calc::LoadTableResult& result);

// Every sheet of `result`, in the order of kSheets.
std::vector<TableSheet> tableSheets(const calc::LoadTableResult& result);

} // namespace korvent::exports
