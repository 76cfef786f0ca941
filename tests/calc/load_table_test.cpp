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

// The state and the four texts of a cell.
struct CellTexts {
    CellState state;
    std::string load;
    std::string negative;
    std::string positive;
    std::string diameter;
};

struct CellCase {
    const char* name;
    int spans;
    int cboFoc;
    std::size_t row;
    std::size_t column;
    CellTexts cell;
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

struct LimitsCase {
    const char* name;
    std::array<double, 4> Qlim;
    double Qadm;
    std::optional<Check> check;
};

class GoverningCheck : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(GoverningCheck, IsTheFirstLimitEqualToTheGoverningLoad) {
    const LimitsCase& c = GetParam();
    EXPECT_EQ(governingCheck(c.Qlim, c.Qadm), c.check);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, GoverningCheck,
    ::testing::Values(
        LimitsCase{"Bending", {3.5, 4.25, 6.0, 7.75}, 3.5, Check::Bending},
        LimitsCase{"LongitudinalShear", {10.96, 4.29, 8.49, 9.69}, 4.29, Check::LongitudinalShear},
        LimitsCase{"VerticalShear", {35.19, 15.82, 14.29, 47.06}, 14.29, Check::VerticalShear},
        LimitsCase{"Deflection", {4.12, 1.39, 5.02, 1.19}, 1.19, Check::Deflection},
        LimitsCase{"BendingTiedWithDeflection", {6.5, 8.0, 9.0, 6.5}, 6.5, Check::Bending},
        LimitsCase{"LongitudinalShearTiedWithVerticalShear",
                   {12.0, 5.25, 5.25, 20.0},
                   5.25,
                   Check::LongitudinalShear},
        LimitsCase{"NoLimitEqualsTheLoad", {6.5, 8.0, 9.0, 7.0}, 6.0, std::nullopt}),
    [](const ::testing::TestParamInfo<LimitsCase>& p) { return std::string(p.param.name); });

TEST(GoverningCheck, NamesAsTheSingleCaseDoes) {
    EXPECT_STREQ(checkName(Check::Bending), "FLEXIÓN");
    EXPECT_STREQ(checkName(Check::LongitudinalShear), "RASANTE");
    EXPECT_STREQ(checkName(Check::VerticalShear), "CORTANTE");
    EXPECT_STREQ(checkName(Check::Deflection), "FLECHA");
}

struct CheckCase {
    const char* name;
    int cboEspesorXapa;
    int cboFyap;
    int spans;
    int cboFoc;
    std::size_t row;
    std::size_t column;
    CellState state;
    std::array<double, 4> Qlim; // kN/m², worked to ±0.005
    Check check;
};

class CellChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CellChecks, NameTheLimitWorkedByHand) {
    const CheckCase& c = GetParam();
    LoadTableForm form = tableForm(c.spans, c.cboFoc);
    form.cboEspesorXapa = c.cboEspesorXapa;
    form.cboFyap = c.cboFyap;
    DesignState state;
    const LoadTableResult r = calculateLoadTable(form, state);
    const TableCell& cell = r.cells[c.row][c.column];
    EXPECT_EQ(cell.state, c.state);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(cell.Qlim[i], c.Qlim[i], 0.005) << "Q" << i + 1;
    }
    EXPECT_EQ(cell.check, c.check);
    EXPECT_EQ(cell.Qadm, cell.Qlim[static_cast<std::size_t>(c.check)]);
}

// C25 (fctk 1.8, Ecm 30500), fyk 500, R30 unless named, no floor finish; Gt = G.
// - 0.8 mm sheet of 280, one 2 m span, H 120: as the texts' case above, Q2 = 10.65 governs.
// - 0.8 mm of 280, one 4.4 m span (row 12), H 120: the sheet needs one prop (two 2.2 m spans,
//   no ponding), so Amin = 240 and G = 2.0166; Mp.Rd = 21.56, VL.Rd = (95.41 · 1189.44 /
//   (4.4 · 250000) + 0.0584) · 81.9 · 0.8 = 10.59 kN/m, Vv.Rd = 21.33 kN/m (the sheet, rho
//   capped); Q1 = (8 · 21.56 / 4.4² − 1.35 · 2.0166) / 1.5 = 4.12, Q2 = (10.59 / 2.2 − 2.722) /
//   1.5 = 1.39, f = 1 − 119.4 / 2200 = 0.9457, Q3 = (21.33 / (2.2 · 0.9457) − 2.722) / 1.5 =
//   5.02; Ilosa = 6.856e6, Q4 = (384 / 4400⁴ + 0.1024 / 4400³) · 6.856e6 · 210000 − 2.0166 =
//   1.19: deflection governs.
// - 1.2 mm sheet (Tp 1.16, Ap 1815.47) of 250, one 2 m span, H 120: no prop, G = 2.0658;
//   Mp.Rd = 27.78, VL.Rd = (95.41 · 1815.47 / 500000 + 0.0584) · 65.52 = 26.52,
//   Vv.Rd = 21.33; Q1 = 35.19, Q2 = (26.52 − 2.789) / 1.5 = 15.82, f = 0.8806,
//   Q3 = (21.33 / 0.8806 − 2.789) / 1.5 = 14.29, Q4 = 47.06 (Ilosa 8.170e6): vertical shear.
//   One span: the recheck takes the sheet again, so Q3 stays.
// - 0.8 mm of 280, three 2 m spans, R60, H 120: Q3 = 7.97 with Amin = 120 governs first; the
//   recheck with the sheet in tension gives Q3 = 12.12 (the case of the texts above), still
//   below Q1 = (21.56 / (0.0925 · 4) − 2.722) / 1.5 = 37.03, Q2 = (18.70 / 0.86 − 2.722) / 1.5 =
//   12.68 and Q4 = 3.045e7 · 6.856e6 / (2000³ · 350) = 74.56.
INSTANTIATE_TEST_SUITE_P(Cases, CellChecks,
                         ::testing::Values(CheckCase{"LongitudinalShear",
                                                     0,
                                                     1,
                                                     1,
                                                     0,
                                                     0,
                                                     0,
                                                     CellState::Normal,
                                                     {26.93, 10.65, 14.33, 39.49},
                                                     Check::LongitudinalShear},
                                           CheckCase{"DeflectionOfAProppedSlab",
                                                     0,
                                                     1,
                                                     1,
                                                     0,
                                                     12,
                                                     0,
                                                     CellState::OneProp,
                                                     {4.12, 1.39, 5.02, 1.19},
                                                     Check::Deflection},
                                           CheckCase{"VerticalShear",
                                                     3,
                                                     0,
                                                     1,
                                                     0,
                                                     0,
                                                     0,
                                                     CellState::Normal,
                                                     {35.19, 15.82, 14.29, 47.06},
                                                     Check::VerticalShear},
                                           CheckCase{"VerticalShearAfterTheRecheck",
                                                     0,
                                                     1,
                                                     3,
                                                     1,
                                                     0,
                                                     0,
                                                     CellState::Normal,
                                                     {37.03, 12.68, 12.12, 74.56},
                                                     Check::VerticalShear}),
                         [](const ::testing::TestParamInfo<CheckCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(LoadTable, CellsWithoutALoadHaveNoCheck) {
    DesignState state;
    const LoadTableResult r = calculateLoadTable(tableForm(3, 3), state);
    ASSERT_EQ(r.cells[0][0].state, CellState::Insulation);
    EXPECT_FALSE(r.cells[0][0].check);
    EXPECT_EQ(loadCellToolTip(r.cells[0][0]), "");
    const LoadTableResult oneSpan = calculateLoadTable(tableForm(1, 0), state);
    ASSERT_EQ(oneSpan.cells[15][0].state, CellState::Blank);
    EXPECT_FALSE(oneSpan.cells[15][0].check);
}

TEST(LoadTable, ACellsToolTipNamesItsCheckLimitsAndProp) {
    DesignState state;
    const LoadTableResult r = calculateLoadTable(tableForm(1, 0), state);
    EXPECT_TRUE(testing::SameText(loadCellToolTip(r.cells[0][0]),
                                  "Sobrecarga limitada por: RASANTE\n"
                                  "Q1 Flexión = 26,93 kN/m²\n"
                                  "Q2 Rasante = 10,65 kN/m²\n"
                                  "Q3 Cortante = 14,33 kN/m²\n"
                                  "Q4 Flecha = 39,49 kN/m²\n"
                                  "Apuntalamiento: NO"));
    EXPECT_TRUE(testing::SameText(loadCellToolTip(r.cells[12][0]),
                                  "Sobrecarga limitada por: FLECHA\n"
                                  "Q1 Flexión = 4,12 kN/m²\n"
                                  "Q2 Rasante = 1,39 kN/m²\n"
                                  "Q3 Cortante = 5,02 kN/m²\n"
                                  "Q4 Flecha = 1,19 kN/m²\n"
                                  "Apuntalamiento: 1 PUNTAL"));
}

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
