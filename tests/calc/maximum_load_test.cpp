#include "calc/lost_formwork_slab.h"
#include "calc/maximum_load.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace korvent::calc {
namespace {

using Captions = std::map<std::string, std::string>;
using Change = std::function<void(MaximumLoadForm&)>;

// Puts `other` in place of the whole form.
Change replacedBy(MaximumLoadForm other) {
    return [other](MaximumLoadForm& f) { f = other; };
}

Change bar(std::string diameter) {
    return [diameter](MaximumLoadForm& f) { f.txtFipos = diameter; };
}

Change topReinforcement(std::string area) {
    return [area](MaximumLoadForm& f) { f.txtAneg = area; };
}

// Heavy sheet (1.2 mm, fyap 350), 120 mm, R30, L/350.
Change heavySheet(int spans, std::string span, std::string diameter, std::string area) {
    return [=](MaximumLoadForm& f) {
        f.cboEspesorXapa = 3;
        f.cboFyap = 4;
        f.optSimple = spans == 1;
        f.optDoble = spans == 2;
        f.cboH = 0;
        f.txtLlum = span;
        f.cboFoc = 0;
        f.txtDeform = "350";
        f.txtFipos = diameter;
        f.txtAneg = area;
    };
}

struct RunCase {
    std::string name;
    Change change;
    Captions captions;
    std::string picture;
};

class MaximumLoadRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(MaximumLoadRun, CaptionsOfTheResultForm) {
    const RunCase& c = GetParam();
    MaximumLoadForm form = testing::deck08C25H150TwoSpans3mR60Bar10Aneg300();
    c.change(form);
    DesignState state;
    const Outcome out = calculateMaximumLoad(form, state).outcome;
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.reachedResult());
    EXPECT_EQ(out.captions, c.captions);
    EXPECT_EQ(out.picture, c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaximumLoadRun,
    ::testing::Values(
        RunCase{"TwoSpansShearGoverns", [](MaximumLoadForm&) {},
                Captions{{"lblQmàx", "6,32"},
                         {"lblApuntalament", "SI"},
                         {"lblG", "2,77"},
                         {"lblVolum", ",107"},
                         {"lblAnegmin", "172,8"},
                         {"lblAneg", "300,"},
                         {"lblApos", "388,81"},
                         {"lblEF", "60"},
                         {"lblDpos", "10"},
                         {"txtDades",
                          "L = 3 m          H = 150 mm          t = ,8 mm\tfyp = 280 N/mm²\r\n"
                          "Nº Vanos = 2         fck = 25 N/mm²         fyk = 500 N/mm²"
                          "          R60 min\r\n"
                          "Peso propio pavimento = 1 kN/m²\tCoef. Fuego = 0,48 ( "
                          "Edificio Categoría A o B )"}},
                "30.bmp"},
        RunCase{"Bar32Accepted", bar("32"),
                Captions{{"lblQmàx", "6,32"},
                         {"lblApuntalament", "SI"},
                         {"lblG", "2,77"},
                         {"lblVolum", ",107"},
                         {"lblAnegmin", "172,8"},
                         {"lblAneg", "300,"},
                         {"lblApos", "3981,42"},
                         {"lblEF", "60"},
                         {"lblDpos", "32"},
                         {"txtDades",
                          "L = 3 m          H = 150 mm          t = ,8 mm\tfyp = 280 N/mm²\r\n"
                          "Nº Vanos = 2         fck = 25 N/mm²         fyk = 500 N/mm²"
                          "          R60 min\r\n"
                          "Peso propio pavimento = 1 kN/m²\tCoef. Fuego = 0,48 ( "
                          "Edificio Categoría A o B )"}},
                "30.bmp"},
        RunCase{"OneSpanR30", replacedBy(testing::deck10C25H140OneSpan2m5R30Bar8Aneg200()),
                Captions{{"lblQmàx", "5,45"},
                         {"lblApuntalament", "NO"},
                         {"lblG", "2,54"},
                         {"lblVolum", ",097"},
                         {"lblAnegmin", "192,"},
                         {"lblAneg", "200,"},
                         {"lblApos", "248,83"},
                         {"lblEF", "30"},
                         {"lblDpos", "8"},
                         {"txtDades",
                          "L = 2,5 m          H = 140 mm          t = 1, mm\tfyp = 280 N/mm²\r\n"
                          "Nº Vanos = 1         fck = 25 N/mm²         fyk = 400 N/mm²"
                          "          R30 min\r\n"
                          "Peso propio pavimento = 1 kN/m²\tCoef. Fuego = 0,57 ( "
                          "Edificio Categoría C o D )"}},
                "R3020mm.bmp"},
        RunCase{"ThreeSpansFireRaisesTheBar",
                replacedBy(testing::deck09C30H170ThreeSpans4mR120Bar12Aneg400()),
                Captions{{"lblQmàx", "4,27"},
                         {"lblApuntalament", "SI"},
                         {"lblG", "3,28"},
                         {"lblVolum", ",127"},
                         {"lblAnegmin", "211,2"},
                         {"lblAneg", "400,"},
                         {"lblApos", "655,65"},
                         {"lblEF", "120"},
                         {"lblDpos", "14"},
                         {"txtDades",
                          "L = 4 m          H = 170 mm          t = ,9 mm\tfyp = 300 N/mm²\r\n"
                          "Nº Vanos = 3         fck = 30 N/mm²         fyk = 500 N/mm²"
                          "          R120 min\r\n"
                          "Peso propio pavimento = 1,5 kN/m²\tCoef. Fuego = 0,67 ( "
                          "Edificio Categoría E )"}},
                "60.bmp"},
        // Shear sets the load and the bar stays: VvSd at that load equals VRd to the last digits
        // and must not be refused.
        RunCase{"ShearOfTheBarSetsTheLoad",
                replacedBy(testing::deck08C25H120OneSpan1m5R60Bar12Aneg150()),
                Captions{{"lblQmàx", "21,93"},
                         {"lblApuntalament", "NO"},
                         {"lblG", "2,02"},
                         {"lblVolum", ",077"},
                         {"lblAnegmin", "115,2"},
                         {"lblAneg", "150,"},
                         {"lblApos", "559,88"},
                         {"lblEF", "60"},
                         {"lblDpos", "12"},
                         {"txtDades",
                          "L = 1,5 m          H = 120 mm          t = ,8 mm\tfyp = 280 N/mm²\r\n"
                          "Nº Vanos = 1         fck = 25 N/mm²         fyk = 500 N/mm²"
                          "          R60 min\r\n"
                          "Peso propio pavimento = 1 kN/m²\tCoef. Fuego = 0,38 ( "
                          "Edificio Categoría A o B )"}},
                "30.bmp"}),
    [](const ::testing::TestParamInfo<RunCase>& named) { return named.param.name; });

TEST(MaximumLoadRun, DesignStateOfTwoProppedSpans) {
    DesignState state;
    ASSERT_TRUE(calculateMaximumLoad(testing::deck08C25H150TwoSpans3mR60Bar10Aneg300(), state)
                    .outcome.reachedResult());
    const Variables& v = state.v;
    const Variables2& v2 = state.v2;
    const Variables3& v3 = state.v3;
    EXPECT_NEAR(v.Qlim[0], 13.2139, 0.00005); // positive moment
    EXPECT_NEAR(v.Qlim[1], 7.9590, 0.00005);  // negative moment
    EXPECT_NEAR(v.Qlim[2], 6.3169, 0.00005);  // vertical shear
    EXPECT_NEAR(v.Qlim[3], 31.4508, 0.00005); // deflection, self-weight subtracted (propped)
    EXPECT_EQ(v2.Qus, v.Qlim[2]);
    EXPECT_NEAR(v.FactorFoc.value(), 0.4756, 0.00005);
    EXPECT_NEAR(v2.AposFoc, 52.97, 0.005);
    EXPECT_EQ(v.Apos.value(), 388.81); // the bar entered carries more than fire needs
    EXPECT_EQ(v2.FiposRC, 10.0);
    EXPECT_EQ(v2.AnegMinRC, 172.8);
    EXPECT_NEAR(v3.AnegNecessaria, 249.563, 0.0005);
    EXPECT_EQ(v3.AposNecessaria, 222.323);
    EXPECT_NEAR(v.Ilosa, 9.7902e6, 0.00005e6);
    EXPECT_NEAR(v2.Flecha, 2.1474, 0.00005);
    EXPECT_EQ(v.Trams, 2);
    EXPECT_EQ(v.Llum, 3.0f);
}

TEST(MaximumLoadRun, OneSpanHasNoNegativeMomentLimit) {
    MaximumLoadForm form = testing::deck08C25H150TwoSpans3mR60Bar10Aneg300();
    form.optDoble = false;
    form.optSimple = true;
    form.cboFoc = 0;
    DesignState state;
    ASSERT_TRUE(calculateMaximumLoad(form, state).outcome.reachedResult());
    EXPECT_EQ(state.v.Qlim[1], 1000.0);
    EXPECT_EQ(state.v2.AposFoc, 0.0);
    EXPECT_EQ(state.v2.FiposRC, 10.0);
    EXPECT_EQ(state.v2.MSdNeg, 0.0);
    EXPECT_EQ(state.v3.AnegNecessaria, 0.0);
}

TEST(MaximumLoadRun, SpanShorterThanTheShearSectionHasNoShearLimit) {
    // d + 37.5 mm = 157.5 mm from the support lies beyond 0.5875 L of a 0.25 m span.
    MaximumLoadForm form = testing::deck08C25H150TwoSpans3mR60Bar10Aneg300();
    form.txtLlum = "0,25";
    DesignState state;
    const Outcome out = calculateMaximumLoad(form, state).outcome;
    ASSERT_TRUE(out.reachedResult());
    EXPECT_EQ(state.v.Qlim[2], 1000.0);
    EXPECT_GT(state.v.Qlim[0], 1000.0);
    EXPECT_GT(state.v.Qlim[1], 1000.0);
    EXPECT_EQ(state.v2.Qus, 1000.0); // no limit means 1000 kN/m², as for one span
    EXPECT_LE(state.v2.VvSd, 0.0);
    EXPECT_EQ(out.captions.at("lblQmàx"), "1000,");
}

struct StopCase {
    std::string name;
    Change change;
    std::vector<std::string> messages;
    Stop stop;
    std::string picture;
};

class MaximumLoadStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(MaximumLoadStops, MessagesAndCleanUp) {
    const StopCase& c = GetParam();
    MaximumLoadForm form = testing::deck08C25H150TwoSpans3mR60Bar10Aneg300();
    c.change(form);
    DesignState state;
    const LostFormworkResult result = calculateMaximumLoad(form, state);
    const Outcome& out = result.outcome;
    // Putting the bar picture into the result form loads it.
    EXPECT_EQ(result.resultFormLoaded, !c.picture.empty());
    EXPECT_EQ(out.messages, c.messages);
    ASSERT_TRUE(out.stop.has_value());
    EXPECT_EQ(*out.stop, c.stop);
    EXPECT_TRUE(out.captions.empty());
    EXPECT_EQ(out.picture, c.picture);
}

const std::string kMinimumBar = "Por motivos constructivos: Diámetro Mínimo = 6 mm";
const Stop kSixInTheBox{.focus = {}, .setTexts = {{"txtFipos", "6"}}, .clearedLists = {}};
const Stop kBarCleared{.focus = "txtFipos", .setTexts = {{"txtFipos", ""}}, .clearedLists = {}};
const std::string kNegativeMinimum =
    "Armadura NEGATIVOS (-) Capacidad mecánica inferior a la mínima";

INSTANTIATE_TEST_SUITE_P(
    Cases, MaximumLoadStops,
    ::testing::Values(
        StopCase{"InputsFirst",
                 [](MaximumLoadForm& f) { f.cboFck = -1; },
                 {"Es necesario escoger un TIPO de HORMIGÓN"},
                 Stop{.focus = "cboFck", .setTexts = {}, .clearedLists = {}},
                 ""},
        StopCase{"SpanWithAPoint",
                 [](MaximumLoadForm& f) { f.txtLlum = "3.5"; },
                 {"Luz NO válida"},
                 Stop{.focus = "txtLlum", .setTexts = {{"txtLlum", ""}}, .clearedLists = {}},
                 ""},
        StopCase{"Diameter0", bar("0"), {kMinimumBar}, kSixInTheBox, ""},
        StopCase{"DiameterEmpty", bar(""), {kMinimumBar}, kSixInTheBox, ""},
        StopCase{"Diameter7", bar("7"), {"Diámetro Imposible !!"}, kBarCleared, ""},
        StopCase{"Diameter18", bar("18"), {"Diámetro Imposible !!"}, kBarCleared, ""},
        StopCase{"Diameter22", bar("22"), {"Diámetro Imposible !!"}, kBarCleared, ""},
        StopCase{"DiameterTwelveAndAHalf", bar("12.5"), {"Diámetro Imposible !!"}, kBarCleared, ""},
        StopCase{"Diameter40",
                 bar("40"),
                 {"Diámetro Excesivo !!"},
                 Stop{.focus = "txtFipos", .setTexts = {}, .clearedLists = {}},
                 ""},
        StopCase{"TopReinforcementEmpty",
                 topReinforcement(""),
                 {kNegativeMinimum},
                 Stop{.focus = {}, .setTexts = {{"txtAneg", "172,8"}}, .clearedLists = {}},
                 ""},
        StopCase{"TopReinforcementJustBelowTheMinimum",
                 topReinforcement("172,79"),
                 {kNegativeMinimum},
                 Stop{.focus = {}, .setTexts = {{"txtAneg", "172,8"}}, .clearedLists = {}},
                 ""},
        // (117.3 - 60) 960 / 500 = 110.016, held as 110.02.
        StopCase{"MinimumRoundedToTwoDecimals",
                 [](MaximumLoadForm& f) {
                     f.cboH = -1;
                     f.cboHText = "117,3";
                     f.cboFoc = 0;
                     f.txtAneg = "110,01";
                 },
                 {kNegativeMinimum},
                 Stop{.focus = {}, .setTexts = {{"txtAneg", "110,02"}}, .clearedLists = {}},
                 ""},
        StopCase{"TopReinforcementWithTwoCommas",
                 topReinforcement("1,2,3"),
                 {"Armadura de Negativos NO válida"},
                 Stop{.focus = "txtAneg", .setTexts = {{"txtAneg", ""}}, .clearedLists = {}},
                 ""},
        StopCase{"MoreThanOneProp",
                 [](MaximumLoadForm& f) {
                     f.optDoble = false;
                     f.optSimple = true;
                     f.cboH = 0;
                     f.txtLlum = "6";
                     f.cboFoc = 0;
                 },
                 {"Es necesario más de un puntal!"},
                 Stop{},
                 ""},
        StopCase{"HoggingBlockBelowMidDepth",
                 heavySheet(2, "4", "12", "600"),
                 {"Es necesario AUMENTAR el Canto total, H, de la losa y/o el valor de fck"},
                 Stop{.focus = "cboH", .setTexts = {{"cboH", ""}}, .clearedLists = {}},
                 "R3020mm.bmp"},
        StopCase{"LoadBelowOne",
                 heavySheet(1, "3", "6", "200"),
                 {"La Sobrecarga de Uso del forjado es inferior a 1,00 kN/m²"},
                 Stop{},
                 "R3020mm.bmp"}),
    [](const ::testing::TestParamInfo<StopCase>& named) { return named.param.name; });

struct ExtremeCase {
    std::string name;
    Change change;
};

class MaximumLoadExtremes : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(MaximumLoadExtremes, EndInAMessageOrInNumbers) {
    MaximumLoadForm form = testing::deck08C25H150TwoSpans3mR60Bar10Aneg300();
    GetParam().change(form);
    DesignState state;
    const Outcome out = calculateMaximumLoad(form, state).outcome;
    if (out.stop) {
        EXPECT_FALSE(out.messages.empty());
        EXPECT_TRUE(out.captions.empty());
        return;
    }
    EXPECT_EQ(out.captions.size(), 10u);
    for (const auto& [control, caption] : out.captions) {
        EXPECT_FALSE(caption.empty()) << control;
        EXPECT_EQ(caption.find("nan"), std::string::npos) << control << ": " << caption;
        EXPECT_EQ(caption.find("inf"), std::string::npos) << control << ": " << caption;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaximumLoadExtremes,
    ::testing::Values(
        ExtremeCase{"TinySpan", [](MaximumLoadForm& f) { f.txtLlum = "0,001"; }},
        ExtremeCase{"ShortSpan", [](MaximumLoadForm& f) { f.txtLlum = "0,2"; }},
        ExtremeCase{"LongSpan", [](MaximumLoadForm& f) { f.txtLlum = "99999"; }},
        ExtremeCase{"HugeSpan", [](MaximumLoadForm& f) { f.txtLlum = "1e30"; }},
        ExtremeCase{"NegativeSpan", [](MaximumLoadForm& f) { f.txtLlum = "-3"; }},
        ExtremeCase{"HugeTopReinforcement", [](MaximumLoadForm& f) { f.txtAneg = "1e300"; }},
        ExtremeCase{"HeavyTopReinforcement", [](MaximumLoadForm& f) { f.txtAneg = "999999"; }},
        ExtremeCase{"HeavyFinish", [](MaximumLoadForm& f) { f.txtPAV = "99999"; }},
        ExtremeCase{"NegativeFinish", [](MaximumLoadForm& f) { f.txtPAV = "-3"; }},
        ExtremeCase{"NegativeFinishBalancingTheLoad",
                    [](MaximumLoadForm& f) { f.txtPAV = "-8,5"; }},
        ExtremeCase{"HugeRatio", [](MaximumLoadForm& f) { f.txtDeform = "1e30"; }},
        ExtremeCase{"ThinnestSlab",
                    [](MaximumLoadForm& f) {
                        f.cboH = -1;
                        f.cboHText = "110";
                        f.cboFoc = 0;
                    }}),
    [](const ::testing::TestParamInfo<ExtremeCase>& named) { return named.param.name; });

TEST(MaximumLoadStops, MinimumDiameterIsStoredForTheNextPress) {
    MaximumLoadForm form = testing::deck08C25H150TwoSpans3mR60Bar10Aneg300();
    form.txtFipos = "4";
    DesignState state;
    ASSERT_FALSE(calculateMaximumLoad(form, state).outcome.reachedResult());
    EXPECT_EQ(state.v2.FiposRC, 6.0);
    EXPECT_EQ(state.v.Apos.value(), 139.97);
    EXPECT_EQ(state.v.Aneg.value(), 300.0);
}

} // namespace
} // namespace korvent::calc
