#include "engine/rc_ribs.h"

#include <gtest/gtest.h>
#include <string>

namespace korvent::FuncionsEncofratPerdut {
namespace {

// Modular ratio of C25: 210000 / (2/3 x 30500).
constexpr double kN25 = 210000.0 / ((2.0 / 3.0) * 30500.0);

struct ShearCase {
    std::string name;
    std::int16_t u3;
    float fctk;
    std::int16_t Trams;
    double phi;
    double Aneg;
    float H;
    double VvRd; // kN/m
    double tolerance;
};

class RibShear : public ::testing::TestWithParam<ShearCase> {};

TEST_P(RibShear, ResistanceOfTheRibs) {
    const ShearCase& c = GetParam();
    EXPECT_NEAR(CortantNervi(c.u3, c.fctk, c.Trams, c.phi, c.Aneg, c.H), c.VvRd, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RibShear,
    ::testing::Values(
        // bw 55, d 100, k 1.5, rho 0.01428.
        ShearCase{"OneSpanFromTheBar", 20, 1.8f, 1, 10.0, 0.0, 120.0f, 21.70, 0.005},
        ShearCase{"OneSpanIgnoresTheTopReinforcement", 20, 1.8f, 1, 10.0, 5000.0, 120.0f, 21.70,
                  0.005},
        // Asl 60.6 mm², rho 0.00886.
        ShearCase{"TwoSpansFromTheTopReinforcement", 30, 2.0f, 2, 12.0, 300.0, 150.0f, 25.97,
                  0.005},
        ShearCase{"TwoSpansIgnoreTheBar", 30, 2.0f, 2, 32.0, 300.0, 150.0f, 25.97, 0.005},
        ShearCase{"ThreeSpansAsTwo", 30, 2.0f, 3, 6.0, 300.0, 150.0f, 25.97, 0.005},
        // 25 and 32 mm bars both exceed rho 0.02: 1.5 x 0.3 x 55 x 100 x 2.0 x 1000/202.
        ShearCase{"Bar25CappedAtTwoPercent", 20, 1.8f, 1, 25.0, 0.0, 120.0f, 24.505, 0.0005},
        ShearCase{"Bar32CappedAtTwoPercent", 20, 1.8f, 1, 32.0, 0.0, 120.0f, 24.505, 0.0005},
        // d 770 mm would give k 0.83; it stays 1.
        ShearCase{"DepthFactorNotBelowOne", 30, 1.8f, 1, 10.0, 0.0, 800.0f, 82.886, 0.0005},
        ShearCase{"AxisDistanceWithoutRibWidth", 40, 1.8f, 1, 10.0, 0.0, 120.0f, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<ShearCase>& named) { return named.param.name; });

TEST(RibInertias, H150U30Bar12C25) {
    // H 150, u3 30, one 12 mm bar per rib, C25.
    EXPECT_NEAR(IccArmada(kN25, 150.0f, 30, 12.0), 5.398e6, 0.0005e6);
    EXPECT_NEAR(IcuArmada(150.0f, kN25, 30, 12.0), 1.6207e7, 0.00005e7);
}

TEST(RibInertias, CrackedNeutralAxisStaysInTheTopping) {
    // A 70 mm slab has a 10 mm topping; a 32 mm bar per rib would put x near 35 mm.
    const double As = 32.0 * 32.0 * 3.1416 * 1000.0 / 808.0;
    const double own = 32.0 * 32.0 * 32.0 * 32.0 * 3141.6 / 12928.0;
    const double expected = 1000.0 * 1000.0 / (3.0 * 10.0) + As * 40.0 * 40.0 + own;
    EXPECT_NEAR(IccArmada(10.0, 70.0f, 20, 32.0), expected, 1e-6);
}

// H 150, u3 30 (d 120), fyk 500: 120 x 51.84 x 1000/202 / 500 = 61.59 mm²/m over
// 0.081 x 120 = 9.72; the top minimum (150 - 60) x 960 / 500 = 172.8 mm²/m.
TEST(RibMinimums, WorkedSlab) {
    EXPECT_NEAR(minimumBottomReinforcement(120.0, 500), 61.59, 0.005);
    EXPECT_NEAR(minimumTopReinforcement(150.0f, 500), 172.8, 1e-9);
}

// A very strong bar makes the second term govern: 100 x 51.84 x 1000/202 / 100000 = 0.2566
// under 0.081 x 100 = 8.1 mm²/m.
TEST(RibMinimums, SecondTermWhenItIsGreater) {
    EXPECT_NEAR(minimumBottomReinforcement(100.0, 32000), 8.1, 1e-9);
}

} // namespace
} // namespace korvent::FuncionsEncofratPerdut
