#pragma once

#include "calc/load_table.h"

#include <array>
#include <cstdint>

// What the four table forms show around their cells: the title bands, the headings of the grid,
// the legend and the cell colours. The forms and the exports of the tables read them here.
namespace korvent::calc {

// The title band of each table form, by TableForm.
inline constexpr std::array<const char*, 4> kTableTitles{
    "TABLA DE SOBRECARGAS, Qmáx (kN/m²)", "ARMADURA DE NEGATIVOS (mm²/m)",
    "ARMADURA DE POSITIVOS (mm²/m)", "DIÁMETRO DEL REDONDO DE LA ARMADURA DE POSITIVOS (mm/onda)"};

inline constexpr const char* kSpansHeading = "Luz L (m)";
inline constexpr const char* kDepthsHeading = "Altura total de losa H (mm)";
inline constexpr const char* kLegendCaption = "Leyenda";
// The legend note of the positive-reinforcement and diameter tables for three spans, whose
// cells then hold the end-span and the central-span values.
inline constexpr const char* kThreeSpanLegend = "Tramos Extremos/Tramo Central";

// A cell state drawn on a colour of its own, with its legend text. Colours as the forms' designs
// write them, &H00BBGGRR.
struct CellColour {
    CellState state;
    std::uint32_t bbggrr;
    const char* legend;
};

inline constexpr CellColour kOnePropColour{CellState::OneProp, 0x0000FFFF, "1 PUNTAL"};
inline constexpr CellColour kInsulationColour{CellState::Insulation, 0x000000FF,
                                              "ISOLACIÓN INSUFICIENTE"};
// Shown in the legend only when the table has such a cell.
inline constexpr CellColour kNoSolutionColour{CellState::NoSolution, 0x00D3D3D3,
                                              "SIN SOLUCIÓN EN INCENDIO"};

// The colour of a cell in `state`; nullptr for a cell on the default background.
inline constexpr const CellColour* cellColour(CellState state) {
    switch (state) {
    case CellState::OneProp:
        return &kOnePropColour;
    case CellState::Insulation:
        return &kInsulationColour;
    case CellState::NoSolution:
        return &kNoSolutionColour;
    case CellState::Normal:
    case CellState::Blank:
        break;
    }
    return nullptr;
}

} // namespace korvent::calc
