#include "calc/load_table.h"
#include "text_compare.h"

#include <gtest/gtest.h>

namespace korvent::calc {
namespace {

// 0.8 mm sheet of 280 N/mm², C25, fyk 500, with the given spans (1, 2, 3) and fire class index.
LoadTableForm tableForm(int spans, int cboFoc) {
    LoadTableForm f;
    f.cboEspesorXapa = 0;
    f.cboFyap = 1;
    f.cboFck = 0;
    f.optSimple = spans == 1;
    f.optDoble = spans == 2;
    f.optTriple = spans == 3;
    f.cboFoc = cboFoc;
    f.cboFyk = 1;
    return f;
}

std::size_t countState(const LoadTableResult& r, CellState state) {
    std::size_t n = 0;
    for (const auto& row : r.cells) {
        for (const TableCell& cell : row) {
            n += cell.state == state ? 1 : 0;
        }
    }
    return n;
}

TEST(LoadTable, HeadingsCaptionsAndTheGridLeftPastItsEnd) {
    DesignState state;
    const LoadTableResult r = CalculateLoadTable(tableForm(2, 1), state);
    ASSERT_TRUE(r.outcome.reachedResult());
    EXPECT_EQ(r.rowHeadings.front(), "2");
    EXPECT_EQ(r.rowHeadings[1], "2,2");
    EXPECT_EQ(r.rowHeadings[2], "2,4");
    EXPECT_EQ(r.rowHeadings.back(), "5");
    EXPECT_EQ(r.columnHeadings.front(), "120");
    EXPECT_EQ(r.columnHeadings.back(), "180");
    EXPECT_EQ(state.v.Llum, 5.1999993f);
    EXPECT_EQ(state.v.H, 190.0f);
    EXPECT_TRUE(testing::SameText(r.captions[kLoadForm],
                                  "TABLA DE SOBRECARGAS: tp=,8 mm   fyap=280 N/mm²   fck=25 N/mm²  "
                                  " R60 min   Tramos= 2  fyk= 500 N/mm²"));
    EXPECT_TRUE(testing::SameText(r.captions[kDiameterForm],
                                  "TABLA DE DIÁMETROS DE REDONDO POR ONDA(mm/onda): tp=,8 mm   "
                                  "fyap=280 N/mm²   fck=25 N/mm²   R60 min   Tramos = 2  fyk "
                                  "=500 N/mm²"));
    EXPECT_TRUE(testing::SameText(r.parameters, "PARÁMETROS DE LOSA:\r\n\r\nt= ,8 mm\r\n\r\nfyap= "
                                                "280 N/mm²\r\n\r\nfck = 25 N/mm²\r\n\r\nTramos = "
                                                "2\r\n\r\nR60 min\t   u3 = 30 mm\r\n\r\nfyk =500 "
                                                "N/mm²"));
    EXPECT_EQ(r.spansPicture, "2TRAMS.bmp");
    EXPECT_EQ(r.reinforcementPictures,
              (std::array<std::string, 3>{"Aneg30.bmp", "Apos30.bmp", "30.bmp"}));
    EXPECT_EQ(countState(r, CellState::Insulation), 0u);
}

TEST(LoadTable, R30HasNoRedCellAndNoBottomBars) {
    DesignState state;
    const LoadTableResult r = CalculateLoadTable(tableForm(1, 0), state);
    EXPECT_EQ(countState(r, CellState::Insulation), 0u);
    for (const auto& row : r.cells) {
        for (const TableCell& cell : row) {
            if (cell.state == CellState::Normal || cell.state == CellState::OneProp) {
                EXPECT_EQ(cell.positive, "0");
                EXPECT_EQ(cell.diameter, "0");
            }
        }
    }
    EXPECT_EQ(r.parameters.find("u3"), std::string::npos);
    EXPECT_FALSE(r.wideLayout);
}

TEST(LoadTable, OneSpanNegativeReinforcementIsTheAntiCrackMinimum) {
    DesignState state;
    const LoadTableResult r = CalculateLoadTable(tableForm(1, 0), state);
    const TableCell& normal = r.cells[0][0]; // 2 m, 120 mm: no prop
    ASSERT_EQ(normal.state, CellState::Normal);
    EXPECT_EQ(normal.negative, "120");
    const TableCell& propped = r.cells[5][0]; // 3 m, 120 mm: one prop
    ASSERT_EQ(propped.state, CellState::OneProp);
    EXPECT_EQ(propped.negative, "240");
    EXPECT_EQ(r.cells[15][0].state, CellState::Blank);
    EXPECT_TRUE(r.cells[15][0].load.empty());
}

struct InsulationCase {
    int cboFoc;
    std::size_t redColumns; // the first columns that fail, wherever a cell has a load
};

class TableInsulation : public ::testing::TestWithParam<InsulationCase> {};

TEST_P(TableInsulation, ThinSlabsAreRedInEveryTable) {
    const InsulationCase& c = GetParam();
    DesignState state;
    const LoadTableResult r = CalculateLoadTable(tableForm(3, c.cboFoc), state);
    for (std::size_t row = 0; row < kTableRows; ++row) {
        for (std::size_t col = 0; col < kTableColumns; ++col) {
            const TableCell& cell = r.cells[row][col];
            if (cell.state == CellState::Blank) {
                continue;
            }
            EXPECT_EQ(cell.state == CellState::Insulation, col < c.redColumns) << row << "," << col;
            if (cell.state == CellState::Insulation) {
                EXPECT_TRUE(cell.load.empty() && cell.negative.empty() && cell.positive.empty() &&
                            cell.diameter.empty());
            }
        }
    }
    EXPECT_TRUE(r.wideLayout);
    EXPECT_TRUE(r.threeSpanLegend);
}

INSTANTIATE_TEST_SUITE_P(FireClasses, TableInsulation,
                         ::testing::Values(InsulationCase{1, 0}, InsulationCase{2, 2},
                                           InsulationCase{3, 4}));

TEST(LoadTable, ThreeSpansShowTheCentralSpanAfterASlash) {
    DesignState state;
    const LoadTableResult r = CalculateLoadTable(tableForm(3, 1), state);
    const TableCell& cell = r.cells[0][0];
    ASSERT_EQ(cell.state, CellState::Normal);
    EXPECT_NE(cell.positive.find(" / "), std::string::npos) << cell.positive;
    EXPECT_NE(cell.diameter.find(" / "), std::string::npos) << cell.diameter;
}

TEST(LoadTable, MissingInputStopsBeforeAnyCell) {
    LoadTableForm form = tableForm(2, 1);
    form.cboFyk = -1;
    DesignState state;
    const LoadTableResult r = CalculateLoadTable(form, state);
    EXPECT_EQ(
        r.outcome.messages,
        std::vector<std::string>{"Es necesario escoger LÍMITE ELÁSTICO para el acero de armado"});
    EXPECT_EQ(r.outcome.stop, Stop::at("cboFyk"));
    EXPECT_EQ(countState(r, CellState::Blank), kTableRows * kTableColumns);
    EXPECT_TRUE(r.captions[kLoadForm].empty());
}

} // namespace
} // namespace korvent::calc
