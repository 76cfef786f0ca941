/*
 * Checks the input-reading and construction-stage steps of the lost-formwork slab calculation.
 * Each case starts from a preset form, which reads as a 150 mm depth, a 3 m span, a 1 kN/m² finish
 * and a ratio of 400, and alters it with one Change. Rejected inputs must make readSlabInputs
 * return false with one message, a Stop naming the control to focus, empty or clear, and no
 * captions. Accepted inputs are checked through the values written into DesignState. The depth
 * limits for each fire class, the two decimal readings and the prop check of the sheet as formwork
 * are traced with concrete numbers.
 */
#include "calc/lost_formwork_common.h"
#include "calc/lost_formwork_slab.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace korvent::calc::lost_formwork {
namespace {

using Change = std::function<void(LostFormworkSlabControls&)>;

// Sets the list index to -1 so that no listed depth is chosen and the depth is taken from the
// typed text. The accepted cases show "118" stored as H = 118.
Change typedDepth(std::string text) {
    return [text](LostFormworkSlabControls& f) {
        f.cboH = -1;
        f.cboHText = text;
    };
}

// A Stop that only moves focus, with no text set and no list cleared. It is used for inputs chosen
// from lists or option buttons.
Stop focusOn(std::string control) {
    return Stop{.focus = std::move(control), .setTexts = {}, .clearedLists = {}};
}

// A Stop that focuses the control and also sets its text to the empty string, as expected after an
// unreadable or out-of-range typed value.
Stop emptied(const std::string& control) {
    return Stop{.focus = control, .setTexts = {{control, ""}}, .clearedLists = {}};
}

// One rejected input: the decimal reading to apply, the alteration of the preset form, the single
// message expected and the Stop expected.
struct InputStopCase {
    std::string name;
    DecimalReading reading;
    Change change;
    std::string message;
    Stop stop;
};

class SlabInputStops : public ::testing::TestWithParam<InputStopCase> {};

// Every case starts from the same preset, so only the Change differs between cases.
TEST_P(SlabInputStops, MessageAndCleanUp) {
    const InputStopCase& c = GetParam();
    LostFormworkSlabControls form = testing::deck08C25H150TwoSpans3mR60();
    c.change(form);
    DesignState state;
    SlabLocals locals;
    Outcome out;
    EXPECT_FALSE(readSlabInputs(form, c.reading, state, locals, out));
    // Exactly one message is expected. Even the fully empty form, where many inputs are missing,
    // reports only the first failing input.
    EXPECT_EQ(out.messages, std::vector<std::string>{c.message});
    ASSERT_TRUE(out.stop.has_value());
    EXPECT_EQ(*out.stop, c.stop);
    // No captions are expected, so a failed read leaves nothing for the result form.
    EXPECT_TRUE(out.captions.empty());
}

// Short names for the two decimal readings keep each case of the table compact.
const auto kPoint = DecimalReading::Point;
const auto kComma = DecimalReading::Comma;

// Each case alters one input. Depths 105 and 185 are rejected outright. The fire cases mark where
// insulation starts to pass: 117 mm fails R60 and 118 passes, 137 fails R90 and 138 passes, 156
// fails R120 and 157 passes. Fire index 4 is treated like no choice at all. Under the comma
// reading a second comma makes the text unreadable. Ratios below 350 are refused, including 349,9.
// An empty form stops at the sheet thickness and also clears that list.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlabInputStops,
    ::testing::Values(
        InputStopCase{
            "EmptyFormAsksForTheSheetFirst", kPoint,
            [](LostFormworkSlabControls& f) { f = LostFormworkSlabControls{}; },
            "Es necesario escoger un ESPESOR de CHAPA",
            Stop{.focus = "cboEspesorXapa", .setTexts = {}, .clearedLists = {"cboEspesorXapa"}}},
        InputStopCase{"NoSheetSteel", kComma, [](LostFormworkSlabControls& f) { f.cboFyap = -1; },
                      "Es necesario escoger un TIPO DE ACERO para la CHAPA", focusOn("cboFyap")},
        InputStopCase{"NoConcrete", kPoint, [](LostFormworkSlabControls& f) { f.cboFck = -1; },
                      "Es necesario escoger un TIPO de HORMIGÓN", focusOn("cboFck")},
        InputStopCase{"NoSpans", kPoint, [](LostFormworkSlabControls& f) { f.optDoble = false; },
                      "Es necesario escoger la tipologia de TRAMOS", focusOn("optSimple")},
        InputStopCase{"TypedDepth105", kPoint, typedDepth("105"), "Canto de Losa NO válido",
                      emptied("cboH")},
        InputStopCase{"TypedDepth185", kComma, typedDepth("185"), "Canto de Losa NO válido",
                      emptied("cboH")},
        InputStopCase{"TypedDepthEmpty", kPoint, typedDepth(""), "Canto de Losa NO válido",
                      emptied("cboH")},
        InputStopCase{"CommaDepthWithTwoCommas", kComma, typedDepth("15,0,0"),
                      "Canto de Losa NO válido", emptied("cboH")},
        InputStopCase{"SpanZero", kPoint, [](LostFormworkSlabControls& f) { f.txtLlum = "0"; },
                      "Luz NO válida", emptied("txtLlum")},
        InputStopCase{"SpanNotANumber", kPoint,
                      [](LostFormworkSlabControls& f) { f.txtLlum = "m3"; }, "Luz NO válida",
                      emptied("txtLlum")},
        InputStopCase{"CommaSpanEmpty", kComma, [](LostFormworkSlabControls& f) { f.txtLlum = ""; },
                      "Luz NO válida", emptied("txtLlum")},
        InputStopCase{"CommaSpanWithTwoCommas", kComma,
                      [](LostFormworkSlabControls& f) { f.txtLlum = "3,5,"; }, "Luz NO válida",
                      emptied("txtLlum")},
        InputStopCase{"CommaFloorFinishWithTwoCommas", kComma,
                      [](LostFormworkSlabControls& f) { f.txtPAV = "1,,5"; },
                      "Peso propio del pavimento NO válido", emptied("txtPAV")},
        InputStopCase{"NoFireClass", kPoint, [](LostFormworkSlabControls& f) { f.cboFoc = -1; },
                      "Es necesario escoger un valor de RESISTENCIA AL FUEGO para la losa",
                      focusOn("cboFoc")},
        InputStopCase{"NoR180OnTheseForms", kPoint,
                      [](LostFormworkSlabControls& f) { f.cboFoc = 4; },
                      "Es necesario escoger un valor de RESISTENCIA AL FUEGO para la losa",
                      focusOn("cboFoc")},
        InputStopCase{"NoCategory", kPoint, [](LostFormworkSlabControls& f) { f.optAB = false; },
                      "Es necesario escoger una tipología de EDIFICIO", focusOn("optE")},
        InputStopCase{"R60At117", kPoint, typedDepth("117"),
                      "NO se cumple el Criterio de ISOLACIÓN", focusOn("cboFoc")},
        InputStopCase{"R90At137", kPoint,
                      [](LostFormworkSlabControls& f) {
                          // A typed depth together with fire index 2, the index that the accepted
                          // R90At138 case pairs with the R90 limit.
                          typedDepth("137")(f);
                          f.cboFoc = 2;
                      },
                      "NO se cumple el Criterio de ISOLACIÓN", focusOn("cboFoc")},
        InputStopCase{"R120At156", kComma,
                      [](LostFormworkSlabControls& f) {
                          typedDepth("156")(f);
                          f.cboFoc = 3;
                      },
                      "NO se cumple el Criterio de ISOLACIÓN", focusOn("cboFoc")},
        InputStopCase{"R90AtListDepth130", kPoint,
                      [](LostFormworkSlabControls& f) {
                          // List index 1 is used instead of typed text, and with fire index 2 that
                          // listed depth still fails insulation.
                          f.cboH = 1;
                          f.cboFoc = 2;
                      },
                      "NO se cumple el Criterio de ISOLACIÓN", focusOn("cboFoc")},
        InputStopCase{"R120AtListDepth150", kPoint,
                      [](LostFormworkSlabControls& f) { f.cboFoc = 3; },
                      "NO se cumple el Criterio de ISOLACIÓN", focusOn("cboFoc")},
        InputStopCase{
            "NoReinforcementGrade", kPoint, [](LostFormworkSlabControls& f) { f.cboFyk = -1; },
            "Se debe escoger un valor de LÍMITE ELÁSTICO para el armado", focusOn("cboFyk")},
        InputStopCase{"RatioZero", kPoint, [](LostFormworkSlabControls& f) { f.txtDeform = "0"; },
                      "Ratio de Deformada admisible nulo!!", emptied("txtDeform")},
        InputStopCase{"RatioEmpty", kComma, [](LostFormworkSlabControls& f) { f.txtDeform = ""; },
                      "Ratio de Deformada admisible nulo!!", emptied("txtDeform")},
        InputStopCase{"Ratio349", kPoint, [](LostFormworkSlabControls& f) { f.txtDeform = "349"; },
                      "Ratio de Deformada demasiado pequeño: X >= 350!", emptied("txtDeform")},
        InputStopCase{"Ratio349AndAHalfReadToTheComma", kComma,
                      [](LostFormworkSlabControls& f) { f.txtDeform = "349,9"; },
                      "Ratio de Deformada demasiado pequeño: X >= 350!", emptied("txtDeform")}),
    [](const ::testing::TestParamInfo<InputStopCase>& named) { return named.param.name; });

// One accepted input, with the values expected afterwards in H, Llum, PesPaviment and RatioFlecha.
struct AcceptedCase {
    std::string name;
    DecimalReading reading;
    Change change;
    float H;
    float Llum;
    double PesPaviment;
    float RatioFlecha;
};

class SlabInputsAccepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(SlabInputsAccepted, StoredValues) {
    const AcceptedCase& c = GetParam();
    LostFormworkSlabControls form = testing::deck08C25H150TwoSpans3mR60();
    c.change(form);
    DesignState state;
    SlabLocals locals;
    Outcome out;
    EXPECT_TRUE(readSlabInputs(form, c.reading, state, locals, out));
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(state.v.H, c.H);
    EXPECT_EQ(state.v.Llum, c.Llum);
    EXPECT_EQ(state.v.PesPaviment, c.PesPaviment);
    EXPECT_EQ(state.v2.RatioFlecha, c.RatioFlecha);
    // Heff is expected to be H less 60 mm. A typed 118 gives 58, and the preset 150 gives the 90
    // seen in the full run.
    EXPECT_EQ(state.v.Heff, Slot<float>(c.H - 60.0f));
}

// Ratio350 shows that 350 itself is accepted. Under the comma reading, "400,5" is stored as 400 in
// RatioFlecha, while depth, span and finish keep their fractions. An empty floor finish is read as
// 0 instead of being rejected, unlike an empty span.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlabInputsAccepted,
    ::testing::Values(
        AcceptedCase{"R60At118", kPoint, typedDepth("118"), 118.0f, 3.0f, 1.0, 400.0f},
        AcceptedCase{"R90At138", kPoint,
                     [](LostFormworkSlabControls& f) {
                         typedDepth("138")(f);
                         f.cboFoc = 2;
                     },
                     138.0f, 3.0f, 1.0, 400.0f},
        AcceptedCase{"R120At157", kComma,
                     [](LostFormworkSlabControls& f) {
                         typedDepth("157")(f);
                         f.cboFoc = 3;
                     },
                     157.0f, 3.0f, 1.0, 400.0f},
        AcceptedCase{"Ratio350", kPoint, [](LostFormworkSlabControls& f) { f.txtDeform = "350"; },
                     150.0f, 3.0f, 1.0, 350.0f},
        AcceptedCase{"PointNumbers", kPoint,
                     [](LostFormworkSlabControls& f) {
                         typedDepth("142.5")(f);
                         f.txtLlum = "4.25";
                         f.txtPAV = "1.5";
                     },
                     142.5f, 4.25f, 1.5, 400.0f},
        AcceptedCase{"CommaNumbers", kComma,
                     [](LostFormworkSlabControls& f) {
                         // Under the comma reading each value uses a single comma as its decimal
                         // separator.
                         typedDepth("142,5")(f);
                         f.txtLlum = "4,25";
                         f.txtPAV = "1,5";
                         f.txtDeform = "400,5";
                     },
                     142.5f, 4.25f, 1.5, 400.0f},
        AcceptedCase{"EmptyFloorFinish", kComma, [](LostFormworkSlabControls& f) { f.txtPAV = ""; },
                     150.0f, 3.0f, 0.0, 400.0f}),
    [](const ::testing::TestParamInfo<AcceptedCase>& named) { return named.param.name; });

// The read is made to fail at the R120 insulation check on the 150 mm preset. The test then
// confirms that the values read before that point were already stored: sheet, steel, concrete,
// spans, fire class and category.
TEST(SlabInputs, EachValueIsStoredWhenRead) {
    LostFormworkSlabControls form = testing::deck08C25H150TwoSpans3mR60();
    form.cboFoc = 3; // R120 fails insulation at 150 mm
    // Switching the category option buttons gives the "C o D" category text and a Psi1 of 0.7.
    form.optAB = false;
    form.optCD = true;
    DesignState state;
    // Heff is given 12 beforehand and is expected unchanged at the end, so this failing path does
    // not write it.
    state.v.Heff = 12.0f;
    SlabLocals locals;
    Outcome out;
    ASSERT_FALSE(readSlabInputs(form, DecimalReading::Point, state, locals, out));
    EXPECT_EQ(state.v.Tp, 0.76f);
    EXPECT_EQ(state.v.Fyap, 280);
    EXPECT_EQ(state.v.Fctk, 1.8f);
    EXPECT_EQ(state.v.Ecm, 30500);
    EXPECT_EQ(state.v.Trams, 2);
    EXPECT_EQ(state.v.Foc, 120);
    EXPECT_EQ(state.v.U3, 60);
    EXPECT_EQ(state.v.Categoria, "Categoría C o D");
    // Psi1 is compared with 0.7f widened to double, so it must hold exactly the float value and
    // not the closer double 0.7.
    EXPECT_EQ(locals.Psi1, static_cast<double>(0.7f));
    EXPECT_NEAR(locals.Tins, 110.05f, 0.005f);
    EXPECT_EQ(state.v.Heff, Slot<float>(12.0f)); // not reached
}

// One construction-stage case: spans, span length and depth are set directly in DesignState,
// together with the expected prop verdict.
struct StageCase {
    std::string name;
    std::int16_t Trams;
    float Llum;
    float H;
    bool NecessitaPuntal;
};

class ConstructionStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(ConstructionStage, SlabKeepsTheSpansEntered) {
    const StageCase& c = GetParam();
    DesignState state;
    state.v.Tp = 0.76f;
    state.v.Fyap = 280;
    state.v.Ecm = 30500;
    state.v.H = c.H;
    state.v.Trams = c.Trams;
    state.v.Llum = c.Llum;
    Outcome out;
    // The flag starts as the opposite of the expected answer, so the check passes only if
    // checkSheetAsFormwork actually writes it.
    bool NecessitaPuntal = !c.NecessitaPuntal;
    EXPECT_TRUE(checkSheetAsFormwork(state, NecessitaPuntal, out));
    EXPECT_EQ(NecessitaPuntal, c.NecessitaPuntal);
    // Trams and Llum must come back as entered, even in the cases that need props.
    EXPECT_EQ(state.v.Trams, c.Trams);
    EXPECT_EQ(state.v.Llum, c.Llum);
    EXPECT_TRUE(out.messages.empty());
}

// At 120 mm, one span of 2 m needs no props while one span of 3 m does. Deeper slabs over two and
// three spans are propped as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConstructionStage,
    ::testing::Values(StageCase{"OneSpanOfTwoMetres", 1, 2.0f, 120.0f, false},
                      StageCase{"OneSpanOfThreeMetresPropped", 1, 3.0f, 120.0f, true},
                      StageCase{"TwoSpansOfThreeMetresPropped", 2, 3.0f, 150.0f, true},
                      StageCase{"ThreeSpansOfFourMetresPropped", 3, 4.0f, 170.0f, true}),
    [](const ::testing::TestParamInfo<StageCase>& named) { return named.param.name; });

// A 6 m single span at 120 mm needs more than one prop. The call returns false after setting the
// flag, with one message and a default-constructed Stop, so no control is focused or changed.
TEST(ConstructionStage, MoreThanOnePropStops) {
    DesignState state;
    state.v.Tp = 0.76f;
    state.v.Fyap = 280;
    state.v.Ecm = 30500;
    state.v.H = 120.0f;
    state.v.Trams = 1;
    state.v.Llum = 6.0f;
    Outcome out;
    bool NecessitaPuntal = false;
    EXPECT_FALSE(checkSheetAsFormwork(state, NecessitaPuntal, out));
    EXPECT_TRUE(NecessitaPuntal);
    EXPECT_EQ(out.messages, std::vector<std::string>{"Es necesario más de un puntal!"});
    EXPECT_EQ(out.stop, Stop{});
}

} // namespace
} // namespace korvent::calc::lost_formwork
