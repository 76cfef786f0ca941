#pragma once

#include "calc/outcome.h"
#include "engine/design_state.h"
#include "engine/lost_formwork_fire.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the two lost-formwork calculations share: the slab inputs of their forms, the
// construction stage of the sheet, the reinforced-concrete sections of one rib and the captions
// of their result forms. The sheet is only permanent formwork; the finished slab is a row of
// reinforced-concrete ribs at 202 mm pitch (prEN 1992-1-1:2002, 3.1.7(3) and Section 6).
namespace korvent::calc {

// Controls of the slab that frmEncofratPerdut and frmQ share. A list index of -1 is no choice.
struct LostFormworkSlabControls {
    int cboEspesorXapa = -1;
    int cboFyap = -1;
    int cboFck = -1;
    bool optSimple = false;
    bool optDoble = false;
    bool optTriple = false;
    int cboH = -1;        // list index; with no choice the typed text counts
    std::string cboHText; // typed text of cboH
    std::string txtLlum;
    std::string txtPAV;
    int cboFoc = -1; // "30 min" .. "120 min"
    bool optAB = false;
    bool optCD = false;
    bool optE = false;
    int cboFyk = -1;
    std::string txtDeform;
};

// Values a lost-formwork calculation finds on its way that the design state does not keep, for
// the report.
struct RibFigures {
    double Icu = 0.0;  // uncracked second moment of the slab with its bars, mm⁴/m in steel units
    double Icc = 0.0;  // cracked second moment (sagging), mm⁴/m in steel units
    double Ec = 0.0;   // concrete modulus of the modular ratio, N/mm²
    double VvRd = 0.0; // vertical shear resistance of the ribs with the final bars, kN/m
    // Admissible deflection L / RatioFlecha, mm (single precision, as the span and the ratio are
    // held).
    double FlechaAdmissible = 0.0;
};

// What a lost-formwork calculation hands back to its form.
struct LostFormworkResult {
    Outcome outcome;
    RibFigures figures;
    bool resultFormLoaded = false; // the result form was loaded (invisible) by this run
};

namespace lost_formwork {

// How a form reads the numbers typed in its span, floor-finish and depth boxes:
// frmEncofratPerdut takes the leading number written with the point, frmQ the whole text as a
// number written with the comma.
enum class DecimalReading { Point, Comma };

// The number in a box as the form reads it; nothing when a comma-read text is not a number.
// An empty box reads 0.
std::optional<double> readBox(std::string_view text, DecimalReading reading);

// Values of the input stage that the calculation keeps outside the design state.
struct SlabLocals {
    double Psi1 = 0.0; // combination factor of the building category
    float Tins = 0.0f; // insulation time, min
};

// Reads, checks and stores the slab inputs in the order of the form (sheet, steel, concrete,
// spans, depth, span, floor finish, fire class with the bar position U3, category, insulation
// criterion, Heff, reinforcement grade, deflection ratio). False after a stop.
bool readSlabInputs(const LostFormworkSlabControls& form, DecimalReading reading, DesignState& s,
                    SlabLocals& locals, Outcome& out);

// Derives the deck values and checks the sheet under the wet concrete (prEN 1994-1-1:2003, 9.3
// to 9.6), storing the construction-stage results; afterwards Llum and Trams hold the spans
// entered again. `NecessitaPuntal` tells whether the sheet needs a prop at mid-span. False
// after the stop for more than one prop per span.
bool checkSheetAsFormwork(DesignState& s, bool& NecessitaPuntal, Outcome& out);

// Coefficients of uniformly loaded equal spans: sagging and hogging moments alpha q L² (held
// times 10⁻⁶, for the span in mm), support shear beta q L, deflection q L⁴ / (k E I).
struct SpanCoefficients {
    double alphaPos;
    double alphaNeg; // 0 for one span
    double beta;
    double k;
};
SpanCoefficients spanCoefficients(std::int16_t Trams);

// Design moment of one rib, kNm: alpha (held times 10⁻⁶) x (1000 L)² x q over 202 mm. Llum m,
// q kN/m².
double ribMoment(float Llum, double q, double alpha);

// Design load of the ribs, kN/m²: gamma_G Gt + gamma_Q Qus (Gt = floor finish + G).
double designLoad(double Gt, double Qus);

// Design actions on one rib at the imposed load Qus (ULS: gamma_G permanent, gamma_Q imposed):
// the moments MSdPos and MSdNeg (kNm) of the design load, and the support shear VvSd (kN/m)
// reduced by dt (shearReduction).
void ribActions(DesignState& s, const SpanCoefficients& c, double dt);

// Reduction of the support shear to the section d + 37.5 mm from the support axis, d mm,
// Llum m.
double shearReduction(double d, double beta, float Llum);

// Hogging section of one rib, its 54 mm soffit in compression: from MSdNeg and
// CapacitatFormigoNeg stores CapacitatArmaduraNeg and XblocNeg; d mm, fcd N/mm². False after
// the stop when the block does not fit.
bool hoggingSection(DesignState& s, double d, double fcd, Outcome& out);

// Sagging section of one rib, the topping over 202 mm in compression: from MSdPos and
// CapacitatFormigoPos stores CapacitatArmaduraPos and Xbloc. False after the stop when the
// block does not fit.
bool saggingSection(DesignState& s, double d, double fcd, Outcome& out);

// The fire outputs as the design state holds them, and back.
FuncionsEncofratPerdut::LostFormworkFire fireOutputs(const Variables& v);
void storeFireOutputs(const FuncionsEncofratPerdut::LostFormworkFire& fire, Variables& v);

// A fire design of the bottom bars: FocEncofrat or FocEncofratQ.
using LostFormworkFireDesign =
    std::optional<double> (*)(const FuncionsEncofratPerdut::LostFormworkFireInputs& in,
                              FuncionsEncofratPerdut::LostFormworkFire& out);

// The fire block at the imposed load Qus: stores the utilisation factor FactorFoc of psi1 and Gt
// (kN/m²) and the picture of the bar position, runs `design` for R60 to R120 and stores its fire
// outputs. The bottom reinforcement fire needs (mm²/m, 0 for R30), or nothing after the stop.
std::optional<double> fireBottomReinforcement(DesignState& s, double Psi1, double Gt,
                                              LostFormworkFireDesign design, Outcome& out);

// Stops the calculation when the fire design has no bottom reinforcement.
bool stopWithoutFireSolution(Outcome& out);

// The bar per rib for `area` (mm²/m), DiametreRodo's message recorded in the outcome.
std::int16_t barPerRib(double area, Outcome& out);

// Picture of the bottom-bar position for fire class Foc.
std::string barPicture(std::int16_t Foc);

// Mean of the uncracked and cracked second moments of the slab with its bars, mm⁴/m; the two
// go into `figures` (Icu, Icc).
double slabStiffness(const DesignState& s, RibFigures& figures);

// Whether a span of Llum (m) with deflection Flecha (mm) exceeds L / RatioFlecha, compared in
// single precision.
bool deflectionExceeds(float Llum, float RatioFlecha, double Flecha);

// The admissible deflection L / RatioFlecha as the report prints it, mm: worked in single
// precision from the span Llum (m).
double admissibleDeflection(float Llum, float RatioFlecha);

// Fills the captions of the result form from the design state.
void fillResultCaptions(const DesignState& s, bool NecessitaPuntal, Outcome& out);

} // namespace lost_formwork
} // namespace korvent::calc
