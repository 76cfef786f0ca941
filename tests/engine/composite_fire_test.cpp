#include "deck_fixture.h"
#include "engine/composite_fire.h"

#include <gtest/gtest.h>

namespace korvent::Funcions {
namespace {

TEST(CompositeFire, RibGeometry) {
    EXPECT_NEAR(upperFlangeViewFactor(), 0.68203, 0.000005);
    EXPECT_NEAR(ribGeometryFactor(), 19.638, 0.0005);
    EXPECT_NEAR(reinforcementStrengthFactor(400.0), 1.0001, 0.00005);
    EXPECT_NEAR(reinforcementStrengthFactor(900.0), 0.0564, 0.00005);
}

struct InsulationCase {
    float H;
    std::int16_t R;
    bool holds;
};

class Insulation : public ::testing::TestWithParam<InsulationCase> {};

TEST_P(Insulation, CriterionAgainstTheFireClass) {
    const InsulationCase& c = GetParam();
    EXPECT_EQ(!(Tins(c.H) < c.R), c.holds) << c.H << " R" << c.R;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Insulation,
    ::testing::Values(InsulationCase{110.0f, 30, true}, InsulationCase{98.37f, 30, true},
                      InsulationCase{110.0f, 60, false}, InsulationCase{117.70f, 60, false},
                      InsulationCase{117.72f, 60, true}, InsulationCase{120.0f, 60, true},
                      InsulationCase{137.06f, 90, false}, InsulationCase{137.08f, 90, true},
                      InsulationCase{156.41f, 120, false}, InsulationCase{156.43f, 120, true},
                      InsulationCase{180.0f, 180, false}));

struct BarStrengthCase {
    std::int16_t Foc;
    std::int16_t Fyk;
    double FsmaxT;
    double Ts;
    std::int16_t U3;
};

class BarStrength : public ::testing::TestWithParam<BarStrengthCase> {};

TEST_P(BarStrength, TemperatureAndYieldOfTheBottomBar) {
    const BarStrengthCase& c = GetParam();
    SaggingFire out;
    ASSERT_TRUE(
        PositiusFoc({c.Foc, 0.0, 2.0, 2.0, 3.0f, 120.0f, c.Fyk, 25.0f, 1, 60.0f, 0.5, 0.0}, out));
    EXPECT_NEAR(out.FsmaxT.value(), c.FsmaxT, 0.005);
    EXPECT_NEAR(out.Ts.value(), c.Ts, 0.005);
    EXPECT_EQ(out.U3, c.U3);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarStrength,
                         ::testing::Values(BarStrengthCase{60, 500, 209.15, 618.44, 30},
                                           BarStrengthCase{90, 500, 142.68, 672.79, 50},
                                           BarStrengthCase{120, 500, 88.68, 732.64, 60},
                                           BarStrengthCase{60, 400, 167.32, 618.44, 30},
                                           BarStrengthCase{90, 400, 114.14, 672.79, 50},
                                           BarStrengthCase{120, 400, 70.95, 732.64, 60}));

struct StrengthAtCase {
    double Ts;
    double FsmaxT; // N/mm² of a 500 N/mm² bar
};

class StrengthAtTemperature : public ::testing::TestWithParam<StrengthAtCase> {};

TEST_P(StrengthAtTemperature, FullUpTo400ReducedUpTo900NoneAbove) {
    const StrengthAtCase& c = GetParam();
    EXPECT_NEAR(barStrengthAtTemperature(c.Ts, 500), c.FsmaxT, 0.005) << c.Ts;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthAtTemperature,
    ::testing::Values(StrengthAtCase{20.0, 500.0}, StrengthAtCase{400.0, 500.0},
                      StrengthAtCase{400.001, 500.03}, StrengthAtCase{600.0, 235.01},
                      StrengthAtCase{900.0, 28.20}, StrengthAtCase{900.001, 0.0}));

TEST(CompositeFire, BarTemperatureFollowsTheAxisDistance) {
    EXPECT_NEAR(barTemperature(60, 30).value(), 618.44, 0.005);
    EXPECT_NEAR(barTemperature(60, 90).value(), 368.44, 0.005); // -250 per 60 mm deeper
    EXPECT_EQ(barTemperature(30, 20), std::nullopt);
    EXPECT_EQ(barTemperature(180, 60), std::nullopt);
}

TEST(CompositeFire, BottomBarOfDeck08C25H120OneSpan3mR60) {
    // One span of 3 m, R60, fyk 400, Qadm 4.29 and FactorFoc 0.4544 of the single case.
    const Variables v = testing::deck08C25H120();
    SaggingFire out;
    ASSERT_TRUE(
        PositiusFoc({60, 240.0, 4.29, v.G, 3.0f, v.H, 400, v.Fck, 1, 60.0f, 0.4544, 0.0}, out));
    EXPECT_NEAR(out.MTRdPos.value(), 3.225, 0.002);
    EXPECT_EQ(out.U3, 30);
    EXPECT_NEAR(out.Apos.value(), 216.3, 0.2);
    EXPECT_TRUE(out.NsT.isEmpty());
    EXPECT_TRUE(out.E.isEmpty());
}

TEST(CompositeFire, NegativeEndSpanAreaBecomesZero) {
    SaggingFire out;
    out.AposCentral = -3.0;
    ASSERT_TRUE(
        PositiusFoc({60, 2000.0, 0.5, 1.0, 1.0f, 180.0f, 500, 25.0f, 2, 120.0f, 0.4, 0.0}, out));
    EXPECT_GT(out.MTRdNeg.value(), 2.0 * (1.5 * 0.4 / 8.0));
    EXPECT_EQ(out.Apos.value(), 0.0);
    EXPECT_EQ(out.AposCentral, 0.0);
}

// The calculations run the sagging fire design only for R60 to R120: any other class is a
// broken invariant, never a silent result.
TEST(CompositeFireDeathTest, OtherFireClassAborts) {
    SaggingFire out;
    EXPECT_DEATH(
        PositiusFoc({30, 200.0, 3.0, 2.0, 3.0f, 120.0f, 500, 25.0f, 2, 60.0f, 0.5, 0.0}, out),
        "composite_fire.cpp:[0-9]+: assertion failed: row.has_value\\(\\): sagging fire "
        "design outside R60 to R120");
    EXPECT_DEATH(PositiusFocTaula({180, 200.0, 3.0, 2.0, 3.0f, 120.0f, 500, 25.0f, 2, 60.0f}, out),
                 "sagging fire design outside R60 to R120");
}

TEST(CompositeFire, UnreachableMomentHasNoSolution) {
    SaggingFire out;
    EXPECT_FALSE(
        PositiusFoc({120, 0.0, 500.0, 5.0, 5.0f, 120.0f, 400, 25.0f, 1, 60.0f, 0.9, 0.0}, out));
}

TEST(CompositeFire, HoggingOfOneSpanIsZero) {
    const Variables v = testing::deck08C25H120();
    HoggingFire out;
    const auto area = NegatiusFoc({1, 4.29, v.G, 0.0, 3.0f, v.Tp, v.H, v.Fyap, v.Fck, 400}, out);
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, 0.0);
    EXPECT_EQ(out.MnegFoc, 0.0);
}

TEST(CompositeFire, HoggingOfContinuousSlabs) {
    const Variables v = testing::deck08C25H120();
    HoggingFire out;
    const auto area = NegatiusFoc({2, 5.0, v.G, 1.0, 4.0f, v.Tp, v.H, v.Fyap, v.Fck, 500}, out);
    ASSERT_TRUE(area);
    const double q = 1.35 * (v.G + 1.0) + 1.5 * 5.0;
    EXPECT_NEAR(out.MnegFoc, 202000.0 * 16.0 * 0.7 * q / 8.0, 1e-6);
    EXPECT_NEAR(*area, out.CapacitatNegFoc * 1.15 / 500.0, 1e-9);
    EXPECT_GT(out.XFoc, 0.0f);

    float x = 0.0f;
    const auto table = NegatiusFocTaula({3, 5.0, v.G, 4.0f, v.Tp, v.H, v.Fyap, v.Fck, 500}, x);
    ASSERT_TRUE(table);
    EXPECT_GT(x, 0.0f);
}

TEST(CompositeFire, HoggingBeyondTheSectionHasNoSolution) {
    const Variables v = testing::deck08C25H120();
    HoggingFire out;
    out.XFoc = 3.0f;
    EXPECT_FALSE(NegatiusFoc({2, 500.0, v.G, 0.0, 6.0f, v.Tp, v.H, v.Fyap, v.Fck, 500}, out));
    EXPECT_EQ(out.XFoc, 3.0f);
}

// psi1 0.5, Q 3 and Gt 3 kN/m²: (1.5 + 3) / (4.05 + 4.5) = 0.52632; psi1 0.9, Q 5, Gt 2:
// (4.5 + 2) / (2.7 + 7.5) = 0.63725.
TEST(CompositeFire, FireUtilisationFactor) {
    EXPECT_NEAR(fireUtilisationFactor(0.5, 3.0, 3.0), 0.52632, 0.00001);
    EXPECT_NEAR(fireUtilisationFactor(0.9, 5.0, 2.0), 0.63725, 0.00001);
}

} // namespace
} // namespace korvent::Funcions
