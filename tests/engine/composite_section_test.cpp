#include "deck_fixture.h"
#include "engine/composite_section.h"

#include <gtest/gtest.h>

namespace korvent::Funcions {
namespace {

TEST(CompositeSection, Deck08C25H120Resistances) {
    const Variables v = testing::deck08C25H120();
    EXPECT_NEAR(MomentPlastic(v.Ap, v.Fyap, v.Fck, v.H), 21.56, 0.005);
    const float span = 3.0f;
    EXPECT_NEAR(CortantLongitudinal(v.H, v.M, v.Ap, span, v.K), 13.74, 0.005);
    EXPECT_NEAR(CortantVertical(v.Fctk, 1, 0.0f, v.Tp, v.H), 21.33, 0.005);
    EXPECT_NEAR(CortantVertical(v.Fctk, 2, 120.0f, v.Tp, v.H), 14.98, 0.005);
}

TEST(CompositeSection, Deck08C25H120Inertias) {
    const Variables v = testing::deck08C25H120();
    EXPECT_NEAR(InerciaFisurada(v.N, v.Ap, v.H, v.IpMixta), 4.681e6, 0.0005e6);
    EXPECT_NEAR(InerciaNoFisurada(v.H, v.N, v.Ap, v.IpMixta), 9.032e6, 0.0005e6);
}

TEST(CompositeSection, CrackedNeutralAxisStaysInTheTopping) {
    // 70 mm slab (10 mm topping), N = 10, Ap = 6000 mm²/m, IpMixta = 1e5 mm⁴/m, dp = 31.9 mm.
    // Uncapped x = 10 · 6000/1000 · (√(31.9 · 2000/60000 + 1) − 1) = 60 · (√2.06333 − 1)
    //            = 26.19 mm > H − 60 = 10 mm, so x = 10 mm.
    // Icc = 1000 · 10³/(3 · 10) + 6000 · (31.9 − 10)² + 1e5
    //     = 33333.33 + 6000 · 479.61 + 100000 = 33333.33 + 2877660 + 100000 = 3010993.33 mm⁴/m.
    EXPECT_NEAR(InerciaFisurada(10.0, 6000.0, 70.0f, 1e5), 3010993.33, 0.01);
}

TEST(CompositeSection, MinimumReinforcement) {
    EXPECT_EQ(ArmaduraMinima(false, 120.0f), 120.0f);
    EXPECT_EQ(ArmaduraMinima(true, 120.0f), 240.0f);
    EXPECT_EQ(ArmaduraMinima(true, 117.335f), static_cast<float>(229.34));
}

// The area goes through "#.##": an exact binary half of the last place goes up (H = 90.0625 mm:
// 30.0625 · 2 = 60.125 gives 60.13, where rounding halves to even would give 60.12), and so does
// the single nearest 120.0025 mm, 120.00250244140625: 60.00250244 · 2 = 120.0050049 gives 120.01.
TEST(CompositeSection, MinimumReinforcementIsTheShownValue) {
    EXPECT_EQ(ArmaduraMinima(false, 90.0625f), 60.13f);
    EXPECT_EQ(ArmaduraMinima(true, 90.0625f), 120.25f);
    EXPECT_EQ(ArmaduraMinima(false, 120.0025f), 120.01f);
}

struct BarCase {
    double area;
    std::int16_t diameter;
    bool message;
};

class BarPerRib : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarPerRib, FirstDiameterThatCarriesTheArea) {
    const BarCase& c = GetParam();
    RecordedMessages messages;
    EXPECT_EQ(DiametreRodo(c.area, messages), c.diameter) << c.area;
    const std::vector<std::string> expected =
        c.message ? std::vector<std::string>{"El redondo necesario es mayor de diámetro 32 mm"}
                  : std::vector<std::string>{};
    EXPECT_EQ(messages.texts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarPerRib,
                         ::testing::Values(BarCase{139.95, 6, false}, BarCase{140.0, 8, false},
                                           BarCase{248.83, 8, false}, BarCase{248.85, 10, false},
                                           BarCase{1555.24, 20, false}, BarCase{2430.07, 25, false},
                                           BarCase{3981.0, 32, false}, BarCase{3982.0, 100, true},
                                           BarCase{0.0, 0, false}, BarCase{-5.0, 0, false}));

// XFoc 10 mm, Tp 1 mm: (262.1582 - 25.033) x 1000/202 = 1173.887 mm²/m; at XFoc 0 and
// Tp 0.76: 262.1582 x 0.76 = 199.2402, x 1000/202 = 986.338 mm²/m.
TEST(CompositeSection, SheetTensionArea) {
    EXPECT_NEAR(sheetTensionArea(10.0f, 1.0f), 1173.887, 0.001);
    EXPECT_NEAR(sheetTensionArea(0.0f, 0.76f), 986.338, 0.001);
}

} // namespace
} // namespace korvent::Funcions
