#include "calc/single_case.h"

#include "text_compare.h"

#include <gtest/gtest.h>

namespace korvent::calc {
namespace {

// One span of 3 m, nominal 0.8 mm sheet of 280 N/mm², C25, H 120 mm, no floor finish,
// category A o B, fyk 400.
SingleCaseForm workedCase(int cboFoc) {
    SingleCaseForm f;
    f.cboEspesorXapa = 0;
    f.cboFyap = 1;
    f.cboFck = 0;
    f.optSimple = true;
    f.cboH = 0;
    f.txtLlum = "3";
    f.cboFoc = cboFoc;
    f.optAB = true;
    f.cboFyk = 0;
    return f;
}

TEST(SingleCase, ThreeMetrePropsAndLongitudinalShearGoverns) {
    DesignState state;
    const SingleCaseResult r = CalculateSingleCase(workedCase(0), state);
    ASSERT_TRUE(r.outcome.reachedResult()) << r.outcome.messages.front();
    const Variables& v = state.v;
    EXPECT_EQ(v.LlumOriginal, 1.5f);
    EXPECT_EQ(v.Llum, 3.0f);
    EXPECT_EQ(v.Trams, 1);
    EXPECT_NEAR(v.G, 2.0166, 0.0001);
    EXPECT_EQ(v.AnegMin.value(), 240.0f);
    EXPECT_NEAR(v.Ilosa, 6.856e6, 0.0005e6);
    EXPECT_NEAR(v.Qlim[0], 10.96, 0.005);
    EXPECT_NEAR(v.Qlim[1], 4.29, 0.005);
    EXPECT_NEAR(v.Qlim[2], 8.49, 0.005);
    EXPECT_NEAR(v.Qlim[3], 9.69, 0.005);
    ASSERT_TRUE(v.Aneg.holdsText());
    EXPECT_EQ(v.Aneg.text(), "240,");
    EXPECT_EQ(r.outcome.picture, "30min.bmp");
    EXPECT_FALSE(r.centralRowVisible);
    EXPECT_EQ(r.outcome.messages, std::vector<std::string>{});

    const std::map<std::string, std::string> expected{
        {"lblQmàx", "4,29"},
        {"txtDades", "L = 3 m          H = 120 mm          t = ,8 mm\tfyap = 280 N/mm²\r\n"
                     "Tramos = 1         fck = 25 N/mm²         fyk = 400 N/mm²          R30 min\r\n"
                     "Peso Propio Pavimento = 0 kN/m²\tCoef. Fuego = 0,45 ( Edificio Categoría A "
                     "o B )"},
        {"lblApuntalament", "SI"},
        {"lblFallida", "RASANTE"},
        {"lblG", "2,02"},
        {"lblVolum", ",077"},
        {"lblAneg", "240,"},
        {"lblApos", "0"},
        {"lblAposCentral", "0"},
        {"lblEF", "30"},
        {"lblDpos", "0"},
        {"lblDposCentral", "0"},
    };
    EXPECT_TRUE(testing::SameCaptions(r.outcome.captions, expected));
}

TEST(SingleCase, FireR60GivesAnEightMillimetreBarPerRib) {
    DesignState state;
    const SingleCaseResult r = CalculateSingleCase(workedCase(1), state);
    ASSERT_TRUE(r.outcome.reachedResult());
    const Variables& v = state.v;
    EXPECT_NEAR(v.FactorFoc.value(), 0.4544, 0.00005);
    EXPECT_EQ(v.U3, 30);
    EXPECT_NEAR(v.Apos.value(), 216.3, 0.05);
    EXPECT_EQ(r.outcome.captions.at("lblDpos"), "8");
    EXPECT_EQ(r.outcome.picture, "30.bmp");
}

} // namespace
} // namespace korvent::calc
