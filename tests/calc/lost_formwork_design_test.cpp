/*
 * Runs the full lost-formwork calculation from a form through to the captions of the result form,
 * and checks both finished results and each stopping point. A preset two-span form is altered by a
 * Change and passed to calculateLostFormwork with a DesignState. The returned outcome is compared
 * on messages, Stop, captions and picture name, while resultFormLoaded shows whether the run
 * reached the fire stage. Further tests check the values left in DesignState, that extreme inputs
 * end in a message or in finite numbers, and that a failed run does not affect the next run on the
 * same state.
 */
#include "calc/lost_formwork_design.h"
#include "calc/lost_formwork_slab.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace korvent::calc {
namespace {

using Captions = std::map<std::string, std::string>;
using Change = std::function<void(LostFormworkForm&)>;

// Puts `other` in place of the whole form.
Change replacedBy(LostFormworkForm other) {
    // The form is captured by value, so the returned Change holds its own copy.
    return [other](LostFormworkForm& f) { f = other; };
}

// Heavy sheet (1.2 mm, fyap 350) and C25, R30, category A or B, fyk 500, L/350, floor finish
// 1 kN/m², 120 mm: the cases where the ribs reach their limits.
Change heavySheet(int spans, std::string span, std::string load) {
    // The spans argument chooses between the two option buttons. Any count other than 1 or 2
    // leaves both unset.
    return [spans, span, load](LostFormworkForm& f) {
        f.cboEspesorXapa = 3;
        f.cboFyap = 4;
        f.optSimple = spans == 1;
        f.optDoble = spans == 2;
        f.cboH = 0;
        f.txtLlum = span;
        f.cboFoc = 0;
        f.txtDeform = "350";
        f.txtQmax = load;
    };
}

// 0.8 mm sheet, one span of 120 mm, C25 or C30, category E, fyk 400: the later stops.
Change oneSpan120(int concrete, int fire, std::string span, std::string load, std::string ratio) {
    // The capture [=] copies all five arguments, so the returned Change stays valid after the
    // call.
    return [=](LostFormworkForm& f) {
        f.cboFck = concrete;
        f.optDoble = false;
        f.optSimple = true;
        f.cboH = 0;
        f.txtLlum = span;
        f.cboFoc = fire;
        // Both category options are written, so the preset's A or B choice does not remain set
        // alongside E.
        f.optAB = false;
        f.optE = true;
        f.cboFyk = 0;
        f.txtDeform = ratio;
        f.txtQmax = load;
    };
}

// One finished run: the Change, plus the exact caption texts and picture name expected.
struct RunCase {
    std::string name;
    Change change;
    Captions captions;
    std::string picture;
};

class LostFormworkRun : public ::testing::TestWithParam<RunCase> {};

// Captions are compared as whole strings, so number formatting and text layout are both checked.
TEST_P(LostFormworkRun, CaptionsOfTheResultForm) {
    const RunCase& c = GetParam();
    LostFormworkForm form = testing::deck08C25H150TwoSpans3mR60Q3();
    c.change(form);
    DesignState state;
    const Outcome out = calculateLostFormwork(form, state).outcome;
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.reachedResult());
    EXPECT_EQ(out.captions, c.captions);
    EXPECT_EQ(out.picture, c.picture);
}

// Numbers are shown with a comma and no leading zero, and whole numbers keep a trailing comma: 3
// becomes "3," and 0.107 becomes ",107". The fire coefficient in txtDades is rounded to two
// places, so 0.5495 becomes 0,55, and it changes with the load, giving 0,65 at a load of 1.
// lblAneg never falls below lblAnegmin here: both are 172,8 for two spans, and 250,55 stands
// against 211,2 for three spans.
INSTANTIATE_TEST_SUITE_P(
    Cases, LostFormworkRun,
    ::testing::Values(
        RunCase{"TwoSpansPropped", [](LostFormworkForm&) {},
                Captions{{"lblQmàx", "3,"},
                         {"lblApuntalament", "SI"},
                         {"lblG", "2,77"},
                         {"lblVolum", ",107"},
                         {"lblAnegmin", "172,8"},
                         {"lblAneg", "172,8"},
                         {"lblApos", "144,88"},
                         {"lblEF", "60"},
                         {"lblDpos", "8"},
                         {"txtDades",
                          "L = 3 m          H = 150 mm          t = ,8 mm\tfyp = 280 N/mm²\r\n"
                          "Nº Vanos = 2         fck = 25 N/mm²         fyk = 500 N/mm²"
                          "          R60 min\r\n"
                          "Peso propio pavimento = 1 kN/m²\tCoef. Fuego = 0,55 ( "
                          "Edificio Categoría A o B )"}},
                "30.bmp"},
        RunCase{"LoadOfOne", [](LostFormworkForm& f) { f.txtQmax = "1"; },
                Captions{{"lblQmàx", "1,"},
                         {"lblApuntalament", "SI"},
                         {"lblG", "2,77"},
                         {"lblVolum", ",107"},
                         {"lblAnegmin", "172,8"},
                         {"lblAneg", "172,8"},
                         {"lblApos", "98,94"},
                         {"lblEF", "60"},
                         {"lblDpos", "6"},
                         {"txtDades",
                          "L = 3 m          H = 150 mm          t = ,8 mm\tfyp = 280 N/mm²\r\n"
                          "Nº Vanos = 2         fck = 25 N/mm²         fyk = 500 N/mm²"
                          "          R60 min\r\n"
                          "Peso propio pavimento = 1 kN/m²\tCoef. Fuego = 0,65 ( "
                          "Edificio Categoría A o B )"}},
                "30.bmp"},
        RunCase{"OneSpanR30", replacedBy(testing::deck10C25H140OneSpan2m5R30Q5()),
                Captions{{"lblQmàx", "5,"},
                         {"lblApuntalament", "NO"},
                         {"lblG", "2,54"},
                         {"lblVolum", ",097"},
                         {"lblAnegmin", "192,"},
                         {"lblAneg", "192,"},
                         {"lblApos", "235,54"},
                         {"lblEF", "30"},
                         {"lblDpos", "8"},
                         {"txtDades",
                          "L = 2,5 m          H = 140 mm          t = 1, mm\tfyp = 280 N/mm²\r\n"
                          "Nº Vanos = 1         fck = 25 N/mm²         fyk = 400 N/mm²"
                          "          R30 min\r\n"
                          "Peso propio pavimento = 1 kN/m²\tCoef. Fuego = 0,57 ( "
                          "Edificio Categoría C o D )"}},
                "R3020mm.bmp"},
        RunCase{"ThreeSpansR120", replacedBy(testing::deck09C30H170ThreeSpans3m5R120Q4()),
                Captions{{"lblQmàx", "4,"},
                         {"lblApuntalament", "SI"},
                         {"lblG", "3,28"},
                         {"lblVolum", ",127"},
                         {"lblAnegmin", "211,2"},
                         {"lblAneg", "250,55"},
                         {"lblApos", "535,75"},
                         {"lblEF", "120"},
                         {"lblDpos", "12"},
                         {"txtDades",
                          "L = 3,5 m          H = 170 mm          t = ,9 mm\tfyp = 300 N/mm²\r\n"
                          "Nº Vanos = 3         fck = 30 N/mm²         fyk = 500 N/mm²"
                          "          R120 min\r\n"
                          "Peso propio pavimento = 1,5 kN/m²\tCoef. Fuego = 0,67 ( "
                          "Edificio Categoría E )"}},
                "60.bmp"}),
    [](const ::testing::TestParamInfo<RunCase>& named) { return named.param.name; });

// Checks the DesignState left by the preset run against values to about four or five figures.
TEST(LostFormworkRun, DesignStateOfTwoProppedSpans) {
    DesignState state;
    ASSERT_TRUE(calculateLostFormwork(testing::deck08C25H150TwoSpans3mR60Q3(), state)
                    .outcome.reachedResult());
    const Variables& v = state.v;
    const Variables2& v2 = state.v2;
    EXPECT_EQ(v.Trams, 2); // the prop arrangement of the sheet is undone
    EXPECT_EQ(v.Llum, 3.0f);
    EXPECT_EQ(v.U3, 30);
    // Heff is 150 mm less 60, matching the rule shown by the read step.
    EXPECT_EQ(v.Heff, Slot<float>(90.0f));
    EXPECT_NEAR(v2.MSdPos.value(), 1.4986, 0.00005);
    EXPECT_NEAR(v2.MSdNeg, 1.5247, 0.00005);
    EXPECT_NEAR(v2.VvSd, 15.384, 0.0005);
    EXPECT_NEAR(v2.XblocNeg, 17.952, 0.0005);
    EXPECT_EQ(v2.AnegMinRC, 172.8);
    EXPECT_EQ(v.Aneg.value(), 172.8); // the minimum governs
    EXPECT_NEAR(v.FactorFoc.value(), 0.5495, 0.00005);
    EXPECT_NEAR(v.Ts.value(), 618.44, 0.005);
    EXPECT_NEAR(v2.AposFoc, 67.22, 0.005);
    EXPECT_NEAR(v2.AposMinRC.value(), 61.59, 0.005);
    // This is the 144,88 shown as lblApos in the TwoSpansPropped case.
    EXPECT_NEAR(v2.AposRC, 144.88, 0.005);
    EXPECT_NEAR(v2.Xbloc, 4.446, 0.0005);
    // This is the bar size shown as lblDpos 8 in the TwoSpansPropped case.
    EXPECT_EQ(v2.FiposRC, 8.0);
    EXPECT_NEAR(v.Ilosa, 8.8933e6, 0.00005e6);
    // Propped during construction: the deflection includes the self-weight.
    EXPECT_NEAR(v2.Flecha, 1.5864, 0.00005);
}

// A single span at fire index 0 gives zero for the hogging moment, its block and the fire bottom
// area. The top area falls to the 172.8 minimum.
TEST(LostFormworkRun, OneSpanTakesTheMinimumTopReinforcementWithoutFireDesign) {
    LostFormworkForm form = testing::deck08C25H150TwoSpans3mR60Q3();
    form.optDoble = false;
    form.optSimple = true;
    form.cboFoc = 0;
    form.txtLlum = "2";
    DesignState state;
    // NsT is preset to 5.0 and must remain so, which shows that this run does not write it.
    state.v.NsT = 5.0;
    ASSERT_TRUE(calculateLostFormwork(form, state).outcome.reachedResult());
    EXPECT_EQ(state.v2.MSdNeg, 0.0);
    EXPECT_EQ(state.v2.XblocNeg, 0.0);
    EXPECT_EQ(state.v.Aneg.value(), 172.8);
    EXPECT_EQ(state.v2.AposFoc, 0.0);
    EXPECT_EQ(state.v.NsT, Slot<double>(5.0));
    EXPECT_EQ(state.v.Apos.value(), std::max(state.v2.AposMinRC.value(), state.v2.AposRC));
}

// One run that stops: the messages expected in order, the Stop, whether the fire stage was reached
// and the picture shown by then.
struct StopCase {
    std::string name;
    Change change;
    std::vector<std::string> messages;
    Stop stop;
    bool resultFormLoaded; // the fire stage was reached
    std::string picture;
};

class LostFormworkStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(LostFormworkStops, MessagesAndCleanUp) {
    const StopCase& c = GetParam();
    LostFormworkForm form = testing::deck08C25H150TwoSpans3mR60Q3();
    c.change(form);
    DesignState state;
    const LostFormworkResult result = calculateLostFormwork(form, state);
    const Outcome& out = result.outcome;
    EXPECT_EQ(result.resultFormLoaded, c.resultFormLoaded);
    EXPECT_EQ(out.messages, c.messages);
    ASSERT_TRUE(out.stop.has_value());
    EXPECT_EQ(*out.stop, c.stop);
    // Captions stay empty in every stopped case, even when the result form was already loaded.
    EXPECT_TRUE(out.captions.empty());
    EXPECT_EQ(out.picture, c.picture);
}

// Shared by the four rib and topping limit cases, all of which focus the depth and empty its text.
const std::string kDepth =
    "Es necesario AUMENTAR el Canto total, H, de la losa y/o el valor de fck";
const Stop kDepthStop{.focus = "cboH", .setTexts = {{"cboH", ""}}, .clearedLists = {}};

// A load below 1, including an empty load text, keeps its text and only moves focus. Hogging
// limits stop before the fire stage. Sagging limits, fire, bar size, shear and deflection stop
// after it, and all of these except the fire case have a picture by then. Stops with a default
// Stop change no control.
INSTANTIATE_TEST_SUITE_P(
    Cases, LostFormworkStops,
    ::testing::Values(
        StopCase{"InputsFirst",
                 [](LostFormworkForm& f) { f.cboFck = -1; },
                 {"Es necesario escoger un TIPO de HORMIGÓN"},
                 Stop{.focus = "cboFck", .setTexts = {}, .clearedLists = {}},
                 false,
                 ""},
        StopCase{"Load099",
                 [](LostFormworkForm& f) { f.txtQmax = "0.99"; },
                 {"La Sobrecarga de Uso del forjado es inferior a 1,00 kN/m²"},
                 Stop{.focus = "txtQmax", .setTexts = {}, .clearedLists = {}},
                 false,
                 ""},
        StopCase{"LoadEmpty",
                 [](LostFormworkForm& f) { f.txtQmax = ""; },
                 {"La Sobrecarga de Uso del forjado es inferior a 1,00 kN/m²"},
                 Stop{.focus = "txtQmax", .setTexts = {}, .clearedLists = {}},
                 false,
                 ""},
        StopCase{"MoreThanOneProp",
                 oneSpan120(0, 0, "6", "1", "350"),
                 {"Es necesario más de un puntal!"},
                 Stop{},
                 false,
                 ""},
        StopCase{
            "HoggingMomentBeyondTheRib", heavySheet(2, "2", "40"), {kDepth}, kDepthStop, false, ""},
        StopCase{
            "HoggingBlockBelowMidDepth", heavySheet(2, "4", "5"), {kDepth}, kDepthStop, false, ""},
        StopCase{"SaggingMomentBeyondTheTopping",
                 heavySheet(1, "3", "40"),
                 {kDepth},
                 kDepthStop,
                 true,
                 "R3020mm.bmp"},
        StopCase{"SaggingBlockBelowTheTopping",
                 heavySheet(1, "5", "10"),
                 {kDepth},
                 kDepthStop,
                 true,
                 "R3020mm.bmp"},
        StopCase{"FireWithoutSolution",
                 oneSpan120(0, 1, "5", "40", "350"),
                 {"NO es posible armar la Losa para la RESISTENCIA AL FUEGO escogida: es necesario "
                  "AUMENTAR el Canto total, H, de la losa y/o el valor de fck"},
                 Stop{.focus = "cboFoc", .setTexts = {}, .clearedLists = {}},
                 true,
                 ""},
        StopCase{
            "BarBeyond32",
            [](LostFormworkForm& f) {
                // Fire index 3 with concrete index 1 and list depth 5 reaches the bar-size check,
                // which adds a second message after the first.
                oneSpan120(1, 3, "3", "40", "350")(f);
                f.cboH = 5;
            },
            {"El redondo necesario es mayor de diámetro 32 mm", "La Losa necesita armado excesivo"},
            Stop{},
            true,
            "60.bmp"},
        StopCase{"Shear",
                 oneSpan120(0, 0, "1", "40", "350"),
                 {"El Cortante Vertical de Solicitación es superior al Resistente"},
                 Stop{},
                 true,
                 "R3020mm.bmp"},
        StopCase{"Deflection",
                 oneSpan120(0, 0, "2", "12", "1000"),
                 {"La Flecha del forjado es superior a la admissible"},
                 Stop{},
                 true,
                 "R3020mm.bmp"}),
    [](const ::testing::TestParamInfo<StopCase>& named) { return named.param.name; });

// An extreme input with no expected figures, where the run only has to end in an orderly way.
struct ExtremeCase {
    std::string name;
    Change change;
};

class LostFormworkExtremes : public ::testing::TestWithParam<ExtremeCase> {};

// A stopped run must carry a message and no captions. A finished run must fill all ten captions
// with text that contains neither "nan" nor "inf".
TEST_P(LostFormworkExtremes, EndInAMessageOrInNumbers) {
    LostFormworkForm form = testing::deck08C25H150TwoSpans3mR60Q3();
    GetParam().change(form);
    DesignState state;
    const Outcome out = calculateLostFormwork(form, state).outcome;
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

// Covers spans from 0.001 m up to 1e30 m, a negative span and finish, a load of 1e300 and a ratio
// of 1e30.
INSTANTIATE_TEST_SUITE_P(
    Cases, LostFormworkExtremes,
    ::testing::Values(ExtremeCase{"TinySpan", [](LostFormworkForm& f) { f.txtLlum = "0.001"; }},
                      ExtremeCase{"ShortSpan", [](LostFormworkForm& f) { f.txtLlum = "0.2"; }},
                      ExtremeCase{"LongSpan", [](LostFormworkForm& f) { f.txtLlum = "99999"; }},
                      ExtremeCase{"HugeSpan", [](LostFormworkForm& f) { f.txtLlum = "1e30"; }},
                      ExtremeCase{"NegativeSpan", [](LostFormworkForm& f) { f.txtLlum = "-3"; }},
                      ExtremeCase{"HugeLoad", [](LostFormworkForm& f) { f.txtQmax = "1e300"; }},
                      ExtremeCase{"HeavyFinish", [](LostFormworkForm& f) { f.txtPAV = "99999"; }},
                      ExtremeCase{"NegativeFinish", [](LostFormworkForm& f) { f.txtPAV = "-3"; }},
                      ExtremeCase{"HugeRatio", [](LostFormworkForm& f) { f.txtDeform = "1e30"; }},
                      ExtremeCase{"ThinnestSlab",
                                  [](LostFormworkForm& f) {
                                      // Fire index 0 is chosen because 110 mm is below the 117 mm
                                      // that already fails R60 in the input cases.
                                      f.cboH = -1;
                                      f.cboHText = "110";
                                      f.cboFoc = 0;
                                  }}),
    [](const ::testing::TestParamInfo<ExtremeCase>& named) { return named.param.name; });

// A run that stops on a 9 m span leaves the shared state partly written. The next run from the
// preset must give the same captions as a fresh DesignState and restore Llum and Trams, so each
// run reads all its inputs again from the form.
TEST(LostFormworkStops, NextPressStartsAgainFromTheForm) {
    DesignState state;
    LostFormworkForm form = testing::deck08C25H150TwoSpans3mR60Q3();
    form.txtLlum = "9";
    ASSERT_FALSE(calculateLostFormwork(form, state).outcome.reachedResult());
    const Outcome again =
        calculateLostFormwork(testing::deck08C25H150TwoSpans3mR60Q3(), state).outcome;
    DesignState fresh;
    EXPECT_EQ(
        again.captions,
        calculateLostFormwork(testing::deck08C25H150TwoSpans3mR60Q3(), fresh).outcome.captions);
    EXPECT_EQ(state.v.Llum, 3.0f);
    EXPECT_EQ(state.v.Trams, 2);
}

} // namespace
} // namespace korvent::calc
