#pragma once

#include "calc/load_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What a load table shows besides its calculated texts, on screen and on paper alike: the title,
// the headings, the cell colours and the legend that explains them.
namespace korvent::calc {

// Cell colours as the forms' designs give them, &H00BBGGRR.
inline constexpr std::uint32_t kOnePropColour = 0x0000FFFF;    // yellow
inline constexpr std::uint32_t kInsulationColour = 0x000000FF; // red
inline constexpr std::uint32_t kNoSolutionColour = 0x00D3D3D3; // light grey

// The background of a cell in `state`; nothing for the default (white) background.
std::optional<std::uint32_t> cellColour(CellState state);

// The text of `cell` on table `table`.
const std::string& cellText(const TableCell& cell, TableForm table);

// The title band of table `table`, e.g. "ARMADURA DE NEGATIVOS (mm²/m)".
const char* tableTitle(TableForm table);

inline constexpr const char* kSpansHeading = "Luz L (m)";
inline constexpr const char* kDepthsHeading = "Altura total de losa H (mm)";
inline constexpr const char* kLegendCaption = "Leyenda";
inline constexpr const char* kThreeSpansLegend = "Tramos Extremos/Tramo Central";

// A row of the legend: a swatch of the cell colour beside its meaning.
struct LegendRow {
    std::uint32_t colour;
    const char* text;
};

// Every row the legend can show, in order; the last only when a cell has no solution.
inline constexpr std::array<LegendRow, 3> kLegendRows{{
    {kOnePropColour, "1 PUNTAL"},
    {kInsulationColour, "ISOLACIÓN INSUFICIENTE"},
    {kNoSolutionColour, "SIN SOLUCIÓN EN INCENDIO"},
}};

// What the legend of table `table` shows for `result`.
struct TableLegend {
    std::size_t rows = 2;    // the first rows of kLegendRows
    bool threeSpans = false; // kThreeSpansLegend under the rows
};
TableLegend tableLegend(const LoadTableResult& result, TableForm table);

} // namespace korvent::calc
