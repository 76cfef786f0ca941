#include "calc/load_table_display.h"

namespace korvent::calc {

std::optional<std::uint32_t> cellColour(CellState state) {
    switch (state) {
    case CellState::OneProp:
        return kOnePropColour;
    case CellState::Insulation:
        return kInsulationColour;
    case CellState::NoSolution:
        return kNoSolutionColour;
    case CellState::Normal:
    case CellState::Blank:
        break;
    }
    return std::nullopt;
}

const std::string& cellText(const TableCell& cell, TableForm table) {
    switch (table) {
    case kLoadForm:
        return cell.load;
    case kNegativeForm:
        return cell.negative;
    case kPositiveForm:
        return cell.positive;
    case kDiameterForm:
        break;
    }
    return cell.diameter;
}

const char* tableTitle(TableForm table) {
    switch (table) {
    case kLoadForm:
        return "TABLA DE SOBRECARGAS, Qmáx (kN/m²)";
    case kNegativeForm:
        return "ARMADURA DE NEGATIVOS (mm²/m)";
    case kPositiveForm:
        return "ARMADURA DE POSITIVOS (mm²/m)";
    case kDiameterForm:
        break;
    }
    return "DIÁMETRO DEL REDONDO DE LA ARMADURA DE POSITIVOS (mm/onda)";
}

TableLegend tableLegend(const LoadTableResult& result, TableForm table) {
    TableLegend legend;
    for (const auto& row : result.cells) {
        for (const TableCell& cell : row) {
            if (cell.state == CellState::NoSolution) {
                legend.rows = kLegendRows.size();
            }
        }
    }
    legend.threeSpans =
        result.threeSpanLegend && (table == kPositiveForm || table == kDiameterForm);
    return legend;
}

} // namespace korvent::calc
