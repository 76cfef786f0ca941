#include "engine/span_tables.h"

#include <gtest/gtest.h>
#include <string>

namespace korvent {
namespace {

// Elastic beam tables of equal spans, with 30 % of the support moment redistributed:
// one span q L²/8 and 5/384; two spans support q L²/8, 0.7 x 1/8 moved to the span moment
// 0.086 and to the inner reaction 0.5 + 0.0875; three or more spans support q L²/10.
struct SpanCase {
    std::string name;
    std::int16_t Trams;
    double deflection; // c of c q L⁴ / (E I)
    double sagging;    // alpha of alpha q L²
    double hoggingDivisor;
    double supportShear; // beta of beta q L
};

class SpanTables : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanTables, CoefficientsOfTheSpanCount) {
    const SpanCase& c = GetParam();
    const SpanTable& table = spanTable(c.Trams);
    EXPECT_EQ(table.Trams, c.Trams);
    EXPECT_NEAR(table.deflection.coefficient, c.deflection, 1e-15);
    EXPECT_NEAR(table.saggingMoment, c.sagging, 1e-12);
    EXPECT_NEAR(table.saggingMomentPerMm, c.sagging * 1e-6, 1e-20);
    EXPECT_EQ(table.hoggingDivisor, c.hoggingDivisor);
    EXPECT_NEAR(table.hoggingMomentPerMm,
                c.hoggingDivisor == 0.0 ? 0.0 : 0.7 / c.hoggingDivisor * 1e-6, 1e-20);
    EXPECT_NEAR(table.deflection.stiffness, 1.0 / c.deflection, 1e-9);
    EXPECT_NEAR(table.supportShear, c.supportShear, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpanTables,
    ::testing::Values(SpanCase{"OneSpan", 1, 5.0 / 384.0, 0.125, 0.0, 0.5},
                      SpanCase{"TwoSpans", 2, 1.0 / 185.0, 0.086, 8.0, 0.5875},
                      SpanCase{"ThreeOrMoreSpans", 3, 1.0 / 145.0, 0.0925, 10.0, 0.57}),
    [](const ::testing::TestParamInfo<SpanCase>& named) { return named.param.name; });

TEST(SpanTables, ProppedSheetDeflection) {
    EXPECT_NEAR(kProppedSheetDeflection.coefficient, 1.0 / 150.0, 1e-15);
}

// Counts the input stage never accepts abort with the place and the condition.
TEST(SpanTablesDeathTest, CountsOutsideOneToThreeAbort) {
    for (const int Trams : {0, -1, 4, 6}) {
        EXPECT_DEATH(spanTable(static_cast<std::int16_t>(Trams)),
                     "span_tables.h:[0-9]+: assertion failed: Trams >= 1 && "
                     "Trams <= 3: span count outside 1 to 3")
            << Trams;
    }
}

} // namespace
} // namespace korvent
