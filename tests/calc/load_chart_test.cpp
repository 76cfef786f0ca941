#include "calc/load_chart.h"
#include "engine/number_reading.h"
#include "text_compare.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace korvent::calc {
namespace {

// 0.8 mm sheet of 280 N/mm², C25, fyk 500, with the given spans (1, 2, 3) and fire class index.
LoadTableResult table(int spans, int cboFoc) {
    LoadTableForm f;
    f.cboEspesorXapa = 0;
    f.cboFyap = 1;
    f.cboFck = 0;
    f.optSimple = spans == 1;
    f.optDoble = spans == 2;
    f.optTriple = spans == 3;
    f.cboFoc = cboFoc;
    f.cboFyk = 1;
    DesignState state;
    return calculateLoadTable(f, state);
}

struct TableChoice {
    const char* name;
    int spans;
    int cboFoc;
};

class ChartOfTable : public ::testing::TestWithParam<TableChoice> {};

// Every cell that shows a load is one point of its depth's line, at the span of its row heading
// and the load of its text; every other cell is left out.
TEST_P(ChartOfTable, HoldsTheLoadsOfTheTable) {
    const LoadTableResult t = table(GetParam().spans, GetParam().cboFoc);
    const LoadChart chart = loadChart(t);
    std::size_t propped = 0;
    for (std::size_t c = 0; c < kTableColumns; ++c) {
        const ChartSeries& series = chart.series[c];
        EXPECT_EQ(series.depth, 120 + 10 * static_cast<int>(c));
        std::size_t next = 0;
        for (std::size_t r = 0; r < kTableRows; ++r) {
            const TableCell& cell = t.cells[r][c];
            const bool loaded = cell.state == CellState::Normal || cell.state == CellState::OneProp;
            EXPECT_EQ(loaded, !cell.load.empty()) << r << "," << c;
            if (!loaded) {
                continue;
            }
            ASSERT_LT(next, series.points.size()) << r << "," << c;
            const ChartPoint& p = series.points[next++];
            EXPECT_EQ(p.row, r);
            EXPECT_EQ(p.span, readProgramNumber(t.rowHeadings[r]));
            EXPECT_EQ(p.load, readProgramNumber(cell.load)) << r << "," << c;
            EXPECT_EQ(p.propped, cell.state == CellState::OneProp);
            EXPECT_EQ(p.check, cell.check);
            propped += p.propped ? 1 : 0;
        }
        EXPECT_EQ(next, series.points.size()) << c;
    }
    EXPECT_GT(propped, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ChartOfTable,
    ::testing::Values(TableChoice{"OneSpanR30", 1, 0}, TableChoice{"TwoSpansR60", 2, 1},
                      TableChoice{"ThreeSpansR90", 3, 2}, TableChoice{"ThreeSpansR120", 3, 3}),
    [](const ::testing::TestParamInfo<TableChoice>& p) { return std::string(p.param.name); });

// The span axis marks every row of the table, 2 to 5 m in steps of 0.2 m, written as the rows are.
TEST(LoadChart, SpanAxisMarksTheRowsOfTheTable) {
    const LoadChart chart = loadChart(table(2, 1));
    const std::array<std::string, kTableRows> labels{"2",   "2,2", "2,4", "2,6", "2,8", "3",
                                                     "3,2", "3,4", "3,6", "3,8", "4",   "4,2",
                                                     "4,4", "4,6", "4,8", "5"};
    for (std::size_t r = 0; r < kTableRows; ++r) {
        EXPECT_EQ(chart.spanTicks[r].label, labels[r]) << r;
        EXPECT_NEAR(chart.spanTicks[r].span, 2.0 + 0.2 * static_cast<double>(r), 1e-9) << r;
    }
}

// One span, R30: at 2 m and 120 mm longitudinal shear governs with 10,65 kN/m²; at 4,4 m the
// sheet needs a prop and deflection governs with 1,19 kN/m² (worked in the table's tests).
TEST(LoadChart, APointTellsItsSpanDepthLoadAndCheck) {
    const LoadChart chart = loadChart(table(1, 0));
    const std::vector<ChartPoint>& depth120 = chart.series[0].points;
    ASSERT_GE(depth120.size(), 13u);
    EXPECT_TRUE(testing::SameText(depth120[0].text, "L = 2 m     H = 120 mm\n"
                                                    "Qmáx = 10,65 kN/m²\n"
                                                    "Sobrecarga limitada por: RASANTE"));
    EXPECT_EQ(depth120[12].row, 12u);
    EXPECT_EQ(depth120[12].span, 4.4);
    EXPECT_EQ(depth120[12].load, 1.19);
    EXPECT_TRUE(testing::SameText(depth120[12].text, "L = 4,4 m     H = 120 mm\n"
                                                     "Qmáx = 1,19 kN/m²\n"
                                                     "Sobrecarga limitada por: FLECHA\n"
                                                     "1 PUNTAL"));
}

TEST(LoadChart, TitlesAxesAndLegend) {
    const LoadChart chart = loadChart(table(2, 1));
    EXPECT_EQ(chart.title, "TABLA DE SOBRECARGAS, Qmáx (kN/m²)");
    EXPECT_TRUE(testing::SameText(chart.subtitle,
                                  "t= ,8 mm     fyap= 280 N/mm²     fck = 25 N/mm²     Tramos = 2"
                                  "     R60 min    u3 = 30 mm     fyk =500 N/mm²"));
    EXPECT_EQ(chart.spanAxis, "Luz L (m)");
    EXPECT_EQ(chart.loadAxis, "Qmáx (kN/m²)");
    EXPECT_EQ(chart.proppedName, "1 PUNTAL");
    EXPECT_EQ(chart.series[0].name, "H = 120 mm");
    EXPECT_EQ(chart.series[6].name, "H = 180 mm");
}

// R90 needs 137.07 mm: the 120 and 130 mm columns have no load, and the note says why.
TEST(LoadChart, DepthsWithoutALoadAreNoted) {
    const LoadChart r90 = loadChart(table(3, 2));
    EXPECT_TRUE(r90.series[0].points.empty());
    EXPECT_TRUE(r90.series[1].points.empty());
    EXPECT_FALSE(r90.series[2].points.empty());
    EXPECT_TRUE(testing::SameText(r90.note, "Sin valores: H = 120 mm (ISOLACIÓN INSUFICIENTE), "
                                            "H = 130 mm (ISOLACIÓN INSUFICIENTE)"));
    EXPECT_EQ(loadChart(table(2, 1)).note, "");

    LoadTableForm stopped;
    DesignState state;
    const LoadChart empty = loadChart(calculateLoadTable(stopped, state));
    EXPECT_TRUE(empty.series[0].points.empty());
    EXPECT_TRUE(empty.subtitle.empty());
}

} // namespace
} // namespace korvent::calc
