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
    const LoadTableResult r = calculateLoadTable(tableForm(2, 1), state);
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
    const LoadTableResult r = calculateLoadTable(tableForm(1, 0), state);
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
    const LoadTableResult r = calculateLoadTable(tableForm(1, 0), state);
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
    const LoadTableResult r = calculateLoadTable(tableForm(3, c.cboFoc), state);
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

struct CellCase {
    const char* name;
    int spans;
    int cboFoc;
    std::size_t row;
    std::size_t column;
    TableCell cell;
};

class TableCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(TableCells, HoldTheFiguresWorkedByHand) {
    const CellCase& c = GetParam();
    DesignState state;
    const LoadTableResult r = calculateLoadTable(tableForm(c.spans, c.cboFoc), state);
    const TableCell& cell = r.cells[c.row][c.column];
    EXPECT_EQ(cell.state, c.cell.state);
    EXPECT_EQ(cell.load, c.cell.load);
    EXPECT_EQ(cell.negative, c.cell.negative);
    EXPECT_EQ(cell.positive, c.cell.positive);
    EXPECT_EQ(cell.diameter, c.cell.diameter);
}

// 0.8 mm sheet (Tp 0.76, Ap 1189.44 mm²/m), fyap 280, C25, fyk 500, span 2 m, no floor finish;
// no cell below needs a prop (largest sheet deflection 2.93 mm < 8 mm, moments below
// MelRd = 3.952 kNm/m), so Amin = (H − 60) · 2. Loads, kN/m²: Q1 bending, Q2 longitudinal
// shear, Q3 vertical shear, Q4 deflection (the single case's rows with Gt = G).
// - One span, H 120, R30: G = 2.0166; Q1 = 26.93, Q2 = 10.65, Q3 = 14.33, Q4 = 39.49, so
//   "10,65"; Aneg = Amin = 120; R30 shows "0" for the bars.
// - Three spans, R60: Ts = 618.44 °C, fsmax = 500 · 0.41831 = 209.15 N/mm², bars at u3 = 30 mm;
//   As(M) is the smaller root of −0.5 · 209.15² / (1e9 · 20) · As² + 209.15 · (H − 30)/1e6 · As
//   = M, and the central spans carry M0 − MTRdNeg with M0 = 4 · 0.7 · (G + Qadm)/8.
//   H 120: Q3 = 7.97 governs; with the sheet in tension (XFoc from the hogging quadratic) Q3
//   rises and Qadm = 12.12; Aneg = Amin = 120, NsT = 60 kN/m, x = 3 mm, E = 10.535 mm,
//   MTRdNeg = 60 · (60 − 10.535 − 20)/1000 = 1.768; M0 = 4.947; end span 4.947 − 0.884 = 4.063
//   kNm/m gives 218.64 mm²/m (an 8 mm bar), central 3.179 kNm/m gives 170.6 (8 mm).
//   H 130: Qadm = 13.65 after the same recheck; Aneg = 140, NsT = 70, x = 3.5, E = 11.138,
//   MTRdNeg = 2.720; M0 = 5.569; end span 4.209 gives 203.41 (8 mm), central 2.849 gives
//   137.20 mm²/m, less than one 6 mm bar per rib: " / 139.95" and " / 6".
//   H 170: Qadm = 19.88; Aneg = 220, NsT = 110, x = 5.5, E = 13.489, MTRdNeg = 8.416;
//   M0 = 8.101; end span 3.893 gives 133.61, raised to "139,95" (6 mm); central
//   8.101 − 8.416 < 0: " / 0".
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCells,
    ::testing::Values(
        CellCase{"OneSpanR30", 1, 0, 0, 0, {CellState::Normal, "10,65", "120", "0", "0"}},
        CellCase{"CentralSpanWithItsOwnBar",
                 3,
                 1,
                 0,
                 0,
                 {CellState::Normal, "12,12", "120", "218,64 / 170,6", "8 / 8"}},
        CellCase{"CentralSpanBelowOneSixMillimetreBar",
                 3,
                 1,
                 0,
                 1,
                 {CellState::Normal, "13,65", "140", "203,41 / 139.95", "8 / 6"}},
        CellCase{"CentralSpanNeedsNoBar",
                 3,
                 1,
                 0,
                 5,
                 {CellState::Normal, "19,88", "220", "139,95 / 0", "6 / 0"}}),
    [](const ::testing::TestParamInfo<CellCase>& p) { return std::string(p.param.name); });

TEST(LoadTable, MissingInputStopsBeforeAnyCell) {
    LoadTableForm form = tableForm(2, 1);
    form.cboFyk = -1;
    DesignState state;
    const LoadTableResult r = calculateLoadTable(form, state);
    EXPECT_EQ(
        r.outcome.messages,
        std::vector<std::string>{"Es necesario escoger LÍMITE ELÁSTICO para el acero de armado"});
    EXPECT_EQ(r.outcome.stop, Stop::at("cboFyk"));
    EXPECT_EQ(countState(r, CellState::Blank), kTableRows * kTableColumns);
    EXPECT_TRUE(r.captions[kLoadForm].empty());
}

} // namespace
} // namespace korvent::calc
