#include "engine/lost_formwork_fire.h"

#include <gtest/gtest.h>
#include <string>

namespace korvent::FuncionsEncofratPerdut {
namespace {

// Self-weight of the 150 mm slab on the 0.8 mm sheet, kN/m².
constexpr double kG150 = 2.7666;

struct FireCase {
    std::string name;
    std::int16_t Foc;
    std::int16_t U3;
    std::int16_t Trams;
    double Aneg;
    double FactorFoc;
    double Ts;
    double FsmaxT;
    double MTRdPos;
    double Apos;
    double tolerance; // of the area, mm²/m
};

class LostFormworkFireDesign : public ::testing::TestWithParam<FireCase> {};

TEST_P(LostFormworkFireDesign, BottomReinforcement) {
    // L 4 m, H 150 mm, fck 25, fyk 500, Qus 3 and floor finish 1 kN/m², heff 90 mm.
    const FireCase& c = GetParam();
    LostFormworkFire out;
    const auto A = FocEncofrat({c.Foc, c.Aneg, 3.0, kG150, 4.0f, 150.0f, 500, 25.0f, c.Trams, 90.0f,
                                c.FactorFoc, 1.0, c.U3},
                               out);
    ASSERT_TRUE(A.has_value());
    EXPECT_NEAR(*A, c.Apos, c.tolerance);
    EXPECT_NEAR(out.Ts.value(), c.Ts, 0.005);
    EXPECT_NEAR(out.FsmaxT.value(), c.FsmaxT, 0.005);
    EXPECT_NEAR(out.MTRdPos.value(), c.MTRdPos, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LostFormworkFireDesign,
    ::testing::Values(
        FireCase{"R60OneSpan", 60, 30, 1, 0.0, 0.5495, 618.44, 209.15, 7.436, 300.2, 0.05},
        FireCase{"R60TwoSpans", 60, 30, 2, 300.0, 0.5495, 618.44, 209.15, 3.367, 134.9, 0.1},
        FireCase{"R60ThreeSpansAsTwo", 60, 30, 3, 300.0, 0.5495, 618.44, 209.15, 3.367, 134.9, 0.1},
        // 0.285 fyk at 672.8 °C and 0.177 fyk at 732.6 °C.
        FireCase{"R90OneSpan", 90, 50, 1, 0.0, 0.5495, 672.79, 142.68, 7.436, 531.3, 0.05},
        FireCase{"R120OneSpan", 120, 60, 1, 0.0, 0.5495, 732.64, 88.68, 7.436, 954.1, 0.05},
        // 0.5 MT,Rd- of 3000 mm²/m exceeds M0: no bottom reinforcement.
        FireCase{"HoggingCarriesTheSpan", 60, 30, 2, 3000.0, 0.5495, 618.44, 209.15, -17.274, 0.0,
                 0.0}),
    [](const ::testing::TestParamInfo<FireCase>& named) { return named.param.name; });

TEST(LostFormworkFireDesign, HoggingSectionOfTwoSpans) {
    LostFormworkFire out;
    ASSERT_TRUE(FocEncofrat(
        {60, 300.0, 3.0, kG150, 4.0f, 150.0f, 500, 25.0f, 2, 90.0f, 0.5495, 1.0, 30}, out));
    EXPECT_NEAR(out.NsT.value(), 150.0, 1e-9);
    EXPECT_NEAR(out.E.value(), 15.75, 0.005); // x = 7.5 mm
    EXPECT_NEAR(out.MTRdNeg.value(), 8.138, 0.0005);
}

TEST(LostFormworkFireDesign, OneSpanKeepsTheHoggingResultsOfAnEarlierCalculation) {
    LostFormworkFire out;
    out.NsT = 11.0;
    out.MTRdNeg = 22.0;
    out.E = 33.0;
    ASSERT_TRUE(FocEncofrat(
        {60, 300.0, 3.0, kG150, 4.0f, 150.0f, 500, 25.0f, 1, 90.0f, 0.5495, 1.0, 30}, out));
    EXPECT_EQ(out.NsT, Slot<double>(11.0));
    EXPECT_EQ(out.MTRdNeg, Slot<double>(22.0));
    EXPECT_EQ(out.E, Slot<double>(33.0));
}

TEST(LostFormworkFireDesign, MomentBeyondTheSectionHasNoSolution) {
    // 8 m under 30 kN/m²: M0 about 189 kNm/m, above the largest resistance b²/(-4a).
    LostFormworkFire out;
    EXPECT_EQ(
        FocEncofrat({60, 0.0, 30.0, kG150, 8.0f, 150.0f, 500, 25.0f, 1, 90.0f, 0.7, 1.0, 30}, out),
        std::nullopt);
    EXPECT_NEAR(out.MTRdPos.value(), 189.09, 0.005);
}

TEST(LostFormworkFireDesign, BarWithoutStrengthHasNoSolutionUnlessNothingIsNeeded) {
    // An axis distance of -40 mm puts the bar above 900 °C, where it keeps no strength.
    LostFormworkFire out;
    EXPECT_EQ(FocEncofrat(
                  {60, 0.0, 3.0, kG150, 4.0f, 150.0f, 500, 25.0f, 1, 90.0f, 0.5495, 1.0, -40}, out),
              std::nullopt);
    EXPECT_GT(out.Ts.value(), 900.0);
    EXPECT_EQ(out.FsmaxT.value(), 0.0);
    EXPECT_EQ(
        FocEncofrat({60, 3000.0, 3.0, kG150, 4.0f, 150.0f, 500, 25.0f, 2, 90.0f, 0.5495, 1.0, -40},
                    out),
        0.0);
}

TEST(LostFormworkFireDesign, MaximumLoadTwinGivesTheSameResults) {
    LostFormworkFire design;
    LostFormworkFire maximumLoad;
    const auto a = FocEncofrat(
        {90, 300.0, 3.0, kG150, 4.0f, 150.0f, 400, 30.0f, 3, 90.0f, 0.6, 1.0, 50}, design);
    const auto b = FocEncofratQ(
        {90, 300.0, 3.0, kG150, 4.0f, 150.0f, 400, 30.0f, 3, 90.0f, 0.6, 1.0, 50}, maximumLoad);
    EXPECT_EQ(a, b);
    EXPECT_NEAR(a.value(), 466.87, 0.01);
    EXPECT_EQ(design.Ts, maximumLoad.Ts);
    EXPECT_EQ(design.FsmaxT, maximumLoad.FsmaxT);
    EXPECT_EQ(design.NsT, maximumLoad.NsT);
    EXPECT_EQ(design.MTRdNeg, maximumLoad.MTRdNeg);
    EXPECT_EQ(design.MTRdPos, maximumLoad.MTRdPos);
    EXPECT_EQ(design.E, maximumLoad.E);
}

} // namespace
} // namespace korvent::FuncionsEncofratPerdut
