#include "calc/cost_estimate.h"
#include "calc/single_case.h"
#include "calc/single_case_slab.h"
#include "engine/number_format.h"

#include <gtest/gtest.h>

namespace korvent::calc {
namespace {

// Design state of a calculated single case: one or three spans of 2.5 m at 120 mm on
// deck08C25Fyk400, with the given fire class index.
DesignState calculatedCase(bool threeSpans, int cboFoc) {
    const SingleCaseForm form = testing::deck08C25Fyk400(threeSpans ? 3 : 1, cboFoc, 0, "2.5");
    DesignState state;
    EXPECT_TRUE(calculateSingleCase(form, state).outcome.reachedResult());
    return state;
}

struct PriceCase {
    const char* name;
    PriceForm prices;
    const char* message;
    const char* focus;
    double storedSheetPrice;
};

class PriceChecks : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceChecks, RefusedPriceKeepsThoseAlreadyRead) {
    const PriceCase& c = GetParam();
    DesignState state = calculatedCase(false, 0);
    const CostResult r = estimateCost(c.prices, state);
    EXPECT_EQ(r.outcome.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(r.outcome.stop, Stop::at(c.focus));
    EXPECT_EQ(state.v.CostXapa.value(), c.storedSheetPrice);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PriceChecks,
    ::testing::Values(PriceCase{"AllEmptyAsksForTheSheetOnly",
                                {},
                                "Se debe escoger un valor para el Coste de la CHAPA",
                                "txtXapa",
                                0.0},
                      PriceCase{"ZeroIsRefusedLikeEmpty",
                                {"0.0", "1", "80"},
                                "Se debe escoger un valor para el Coste de la CHAPA",
                                "txtXapa",
                                0.0},
                      PriceCase{"NoReinforcementPrice",
                                {"1.5", "", "80"},
                                "Se debe escoger un valor para el Coste de la ARMADURA",
                                "txtArmadura",
                                1.5},
                      PriceCase{"NoConcretePrice",
                                {"1.5", "1", "0"},
                                "Se debe escoger un valor para el Coste del HORMIGÓN",
                                "txtFormigó",
                                1.5}),
    [](const ::testing::TestParamInfo<PriceCase>& p) { return std::string(p.param.name); });

TEST(CostEstimate, SubtotalsFromTheShownTextsAddUpToTheTotal) {
    DesignState state = calculatedCase(false, 0);
    const CostResult r = estimateCost({"1.5", "0.9", "85"}, state);
    ASSERT_TRUE(r.outcome.reachedResult());
    const auto& g = r.table.grid;
    const std::array<std::string, 7> headings{"Material", "Cantidad", "Ud.", "Coste Unit.",
                                              "Ud.",      "Subtotal", "Ud."};
    EXPECT_EQ(g[0], headings);
    // Sheet: PesXapa 0.093371 kN/m² is 9.34 kg/m²; 9.34 x 1.5 = 14.01.
    EXPECT_EQ(g[1], (std::array<std::string, 7>{"Chapa (kg/m²)", "9,34", "kg/m²", "1,5", "€/kg",
                                                "14,01", "€/m²"}));
    // Reinforcement: Aneg only (R30, one span) 120 mm²/m x 0.00785 = 0.942 kg/m².
    EXPECT_EQ(g[2], (std::array<std::string, 7>{"Acero Armar (kg/m²)", ",94", "kg/m²", ",9", "€/kg",
                                                ",85", "€/m²"}));
    EXPECT_EQ(g[3][0], "Hormigón (m³/m²)");
    EXPECT_EQ(g[3][1], ",077");
    EXPECT_EQ(g[3][5], "6,55");
    EXPECT_EQ(r.table.total, (std::array<std::string, 3>{"TOTAL", "21,41", "€/m²"}));
}

TEST(CostEstimate, CentralSpanBarsCountOnlyForThreeSpansWithFire) {
    DesignState three = calculatedCase(true, 1);
    const double central = three.v.AposCentral;
    ASSERT_GT(central, 0.0);
    const CostResult withCentral = estimateCost({"1", "1", "1"}, three);
    const double expected = (three.v.Aneg.value() + three.v.Apos.value() + central) * 0.00785;
    EXPECT_EQ(withCentral.table.grid[2][1], format2(expected));

    DesignState one = calculatedCase(false, 1);
    one.v.AposCentral = 5000.0; // left by an earlier calculation
    const CostResult without = estimateCost({"1", "1", "1"}, one);
    EXPECT_EQ(without.table.grid[2][1],
              format2((one.v.Aneg.value() + one.v.Apos.value()) * 0.00785));
}

} // namespace
} // namespace korvent::calc
