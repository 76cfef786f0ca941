#include "calc/load_table_display.h"

#include <gtest/gtest.h>

namespace korvent::calc {
namespace {

struct ColourCase {
    CellState state;
    std::optional<std::uint32_t> colour; // &H00BBGGRR
};

TEST(LoadTableDisplay, CellColoursAreTheFormsColours) {
    const ColourCase cases[] = {
        {CellState::Normal, std::nullopt},    {CellState::Blank, std::nullopt},
        {CellState::OneProp, 0x0000FFFFu},    {CellState::Insulation, 0x000000FFu},
        {CellState::NoSolution, 0x00D3D3D3u},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(cellColour(c.state), c.colour) << static_cast<int>(c.state);
    }
}

TEST(LoadTableDisplay, EachTableShowsItsOwnTextAndTitle) {
    TableCell cell;
    cell.state = CellState::Normal;
    cell.load = "12,3";
    cell.negative = "178";
    cell.positive = "245.61 / 180.3";
    cell.diameter = "8 / 8";
    EXPECT_EQ(cellText(cell, kLoadForm), "12,3");
    EXPECT_EQ(cellText(cell, kNegativeForm), "178");
    EXPECT_EQ(cellText(cell, kPositiveForm), "245.61 / 180.3");
    EXPECT_EQ(cellText(cell, kDiameterForm), "8 / 8");
    EXPECT_STREQ(tableTitle(kLoadForm), "TABLA DE SOBRECARGAS, Qmáx (kN/m²)");
    EXPECT_STREQ(tableTitle(kNegativeForm), "ARMADURA DE NEGATIVOS (mm²/m)");
    EXPECT_STREQ(tableTitle(kPositiveForm), "ARMADURA DE POSITIVOS (mm²/m)");
    EXPECT_STREQ(tableTitle(kDiameterForm),
                 "DIÁMETRO DEL REDONDO DE LA ARMADURA DE POSITIVOS (mm/onda)");
}

struct LegendCase {
    const char* name;
    bool threeSpans;
    bool cellWithoutSolution;
    TableForm table;
    std::size_t rows;
    bool threeSpanLabel;
};

TEST(LoadTableDisplay, LegendRowsFollowTheCellsAndTheSpans) {
    const LegendCase cases[] = {
        {"two rows on any table", false, false, kLoadForm, 2, false},
        {"three spans: only the positive tables say so", true, false, kLoadForm, 2, false},
        {"three spans on the negative table", true, false, kNegativeForm, 2, false},
        {"three spans on the positive table", true, false, kPositiveForm, 2, true},
        {"three spans on the diameter table", true, false, kDiameterForm, 2, true},
        {"a cell without solution adds its row", false, true, kNegativeForm, 3, false},
        {"both", true, true, kDiameterForm, 3, true},
    };
    for (const LegendCase& c : cases) {
        LoadTableResult result;
        result.threeSpanLegend = c.threeSpans;
        if (c.cellWithoutSolution) {
            result.cells[15][6].state = CellState::NoSolution;
        }
        const TableLegend legend = tableLegend(result, c.table);
        EXPECT_EQ(legend.rows, c.rows) << c.name;
        EXPECT_EQ(legend.threeSpans, c.threeSpanLabel) << c.name;
    }
}

} // namespace
} // namespace korvent::calc
