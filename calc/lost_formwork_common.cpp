#include "calc/lost_formwork_common.h"

#include "calc/composite_stages.h"
#include "calc/input_stage.h"
#include "engine/catalogue.h"
#include "engine/composite_fire.h"
#include "engine/composite_section.h"
#include "engine/messages.h"
#include "engine/number_format.h"
#include "engine/number_reading.h"
#include "engine/rc_ribs.h"

#include <array>
#include <cfloat>
#include <cmath>

namespace korvent::calc::lost_formwork {
namespace {

constexpr const char* kDepthMessage =
    "Es necesario AUMENTAR el Canto total, H, de la losa y/o el valor de fck";

// Fire classes of the lost-formwork forms with the axis distance of the bottom bar, mm.
struct FireEntry {
    std::int16_t Foc;
    std::int16_t U3;
};
constexpr std::array<FireEntry, 4> kLostFormworkFireClasses{
    {{30, 20}, {60, 30}, {90, 50}, {120, 60}}};

// A number in single precision; a value beyond the single range becomes infinite.
float toSingle(double value) {
    if (std::fabs(value) > static_cast<double>(FLT_MAX)) {
        return value > 0.0 ? INFINITY : -INFINITY;
    }
    return static_cast<float>(value);
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// A typed number held in a single-precision field; nothing beyond the single range.
std::optional<float> readSingleBox(std::string_view text, DecimalReading reading) {
    const std::optional<double> value = readBox(text, reading);
    if (!value || std::fabs(*value) > static_cast<double>(FLT_MAX)) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

Stop depthStop() {
    return Stop::emptying("cboH");
}

// Block depth limit of the hogging section: within the rib and above mid-depth.
bool hoggingBlockFits(double XblocNeg, double d) {
    const double half = d / 2.0;
    return half < 60.0 ? XblocNeg < half : XblocNeg < 60.0;
}

// Block depth limit of the sagging section: within the topping and above mid-depth, compared
// in single precision as the depth is held.
bool saggingBlockFits(double Xbloc, double d, float H) {
    const double half = d / 2.0;
    const float topping = H - 60.0f;
    if (topping > toSingle(half)) {
        return Xbloc < half;
    }
    return toSingle(Xbloc) < topping;
}

// The parameters text of the result form: three lines joined by CR LF.
std::string parametersText(const DesignState& s) {
    const Variables& v = s.v;
    return "L = " + numberText(v.Llum) + " m" + std::string(10, ' ') + "H = " + numberText(v.H) +
           " mm" + std::string(10, ' ') + "t = " + nominalThicknessText(v.Tp) + " mm" + "\t" +
           "fyp = " + numberText(v.Fyap) + " N/mm²" + "\r\n" + "Nº Vanos = " + numberText(v.Trams) +
           std::string(9, ' ') + "fck = " + numberText(v.Fck) + " N/mm²" + std::string(9, ' ') +
           "fyk = " + numberText(v.Fyk) + " N/mm²" + std::string(10, ' ') + "R" +
           numberText(v.Foc) + " min" + "\r\n" +
           "Peso propio pavimento = " + numberText(v.PesPaviment) + " kN/m²" + "\t" +
           "Coef. Fuego = " + fireFactorText(v.FactorFoc) + " ( Edificio " + v.Categoria + " )";
}

} // namespace

std::optional<double> readBox(std::string_view text, DecimalReading reading) {
    if (reading == DecimalReading::Point) {
        return readLeadingNumber(text);
    }
    if (isBlank(text)) {
        return 0.0;
    }
    return readWholeNumber(text, ',');
}

bool readSlabInputs(const LostFormworkSlabControls& form, DecimalReading reading, DesignState& s,
                    SlabLocals& locals, Outcome& out) {
    Variables& v = s.v;
    if (!readSheet(form.cboEspesorXapa, v, out) || !readSheetSteel(form.cboFyap, v, out) ||
        !readConcrete(form.cboFck, v, out)) {
        return false;
    }
    if (form.optSimple) {
        v.Trams = 1;
    } else if (form.optDoble) {
        v.Trams = 2;
    } else if (form.optTriple) {
        v.Trams = 3;
    } else {
        return stopAt(out, "Es necesario escoger la tipologia de TRAMOS", Stop::at("optSimple"));
    }

    if (const auto depth = listEntry(kDepths, form.cboH)) {
        v.H = depth->H;
    } else {
        const std::optional<float> typed = readSingleBox(form.cboHText, reading);
        if (typed) {
            v.H = *typed;
        }
        if (!typed || !(v.H >= kMinTypedDepth && v.H <= kMaxTypedDepth)) {
            return stopAt(out, "Canto de Losa NO válido", Stop::emptying("cboH"));
        }
    }
    const std::optional<float> span = readSingleBox(form.txtLlum, reading);
    if (span) {
        v.Llum = *span;
    }
    if (!span || v.Llum == 0.0f) {
        return stopAt(out, "Luz NO válida", Stop::emptying("txtLlum"));
    }
    const std::optional<double> finish = readBox(form.txtPAV, reading);
    if (!finish) {
        return stopAt(out, "Peso propio del pavimento NO válido", Stop::emptying("txtPAV"));
    }
    v.PesPaviment = *finish;

    const auto fire = listEntry(kLostFormworkFireClasses, form.cboFoc);
    if (!fire) {
        return stopAt(out, "Es necesario escoger un valor de RESISTENCIA AL FUEGO para la losa",
                      Stop::at("cboFoc"));
    }
    v.Foc = fire->Foc;
    v.U3 = fire->U3;
    std::optional<Category> category;
    if (form.optAB) {
        category = Category::AB;
    } else if (form.optCD) {
        category = Category::CD;
    } else if (form.optE) {
        category = Category::E;
    } else {
        return stopAt(out, "Es necesario escoger una tipología de EDIFICIO", Stop::at("optE"));
    }
    locals.Psi1 = static_cast<double>(categoryEntry(*category).Psi1);
    v.Categoria = categoryEntry(*category).Categoria;

    // Insulation criterion of Annex B with h1 = H - 60 mm.
    locals.Tins = Funcions::Tins(v.H);
    if (locals.Tins < static_cast<float>(v.Foc)) {
        return stopAt(out, "NO se cumple el Criterio de ISOLACIÓN", Stop::at("cboFoc"));
    }
    v.Heff = v.H - 60.0f;

    const auto fyk = listEntry(kFykGrades, form.cboFyk);
    if (!fyk) {
        return stopAt(out, "Se debe escoger un valor de LÍMITE ELÁSTICO para el armado",
                      Stop::at("cboFyk"));
    }
    v.Fyk = fyk->value;

    s.v2.RatioFlecha = readLeadingSingle(form.txtDeform);
    if (s.v2.RatioFlecha == 0.0f) {
        return stopAt(out, "Ratio de Deformada admisible nulo!!", Stop::emptying("txtDeform"));
    }
    if (s.v2.RatioFlecha < 350.0f) {
        return stopAt(out, "Ratio de Deformada demasiado pequeño: X >= 350!",
                      Stop::emptying("txtDeform"));
    }
    return true;
}

bool runConstructionStage(DesignState& s, bool& NecessitaPuntal, Outcome& out) {
    Variables& v = s.v;
    deriveDeckValues(v);
    const Propping propping = ConstructionStage(v);
    NecessitaPuntal = propping.NecessitaPuntal;
    if (propping.MesDunPuntal) {
        return stopAt(out, "Es necesario más de un puntal!", Stop{});
    }
    if (NecessitaPuntal) {
        // The slab itself spans between the supports entered: undo the prop arrangement.
        v.Trams = static_cast<std::int16_t>(std::lrint(v.Trams / 2.0));
        v.Llum = 2.0f * v.Llum;
    }
    return true;
}

SpanCoefficients spanCoefficients(std::int16_t Trams) {
    switch (Trams) {
    case 1:
        return {1.25e-7, 0.0, 0.5, 384.0 / 5.0};
    case 2:
        return {8.6e-8, (0.7 / 8.0) * 1e-6, 0.5875, 185.0};
    default:
        return {9.25e-8, (0.7 / 10.0) * 1e-6, 0.57, 145.0};
    }
}

double ribMoment(float Llum, double q, double alpha) {
    const double L = 1000.0 * static_cast<double>(Llum);
    return L * L * q * alpha * 202.0 / 1000.0;
}

double shearReduction(double d, double beta, float Llum) {
    return 1.0 - (d + 37.5) / (beta * static_cast<double>(Llum) * 1000.0);
}

bool hoggingSection(DesignState& s, double d, double fcd, Outcome& out) {
    Variables2& v2 = s.v2;
    const double Y = v2.MSdNeg / (0.425 * v2.CapacitatFormigoNeg.value() * d / 1000.0);
    if (Y > 1.0) {
        return stopAt(out, kDepthMessage, depthStop());
    }
    const double capacity = 0.85 * v2.CapacitatFormigoNeg.value() * (1.0 - std::sqrt(1.0 - Y));
    v2.CapacitatArmaduraNeg = capacity;
    v2.XblocNeg = capacity * 1000.0 / (fcd * 0.85 * 54.0);
    if (!hoggingBlockFits(v2.XblocNeg, d)) {
        return stopAt(out, kDepthMessage, depthStop());
    }
    return true;
}

bool saggingSection(DesignState& s, double d, double fcd, Outcome& out) {
    Variables2& v2 = s.v2;
    const double Y = v2.MSdPos.value() / (0.425 * v2.CapacitatFormigoPos.value() * d / 1000.0);
    if (Y > 1.0) {
        return stopAt(out, kDepthMessage, depthStop());
    }
    const double capacity = 0.85 * v2.CapacitatFormigoPos.value() * (1.0 - std::sqrt(1.0 - Y));
    v2.CapacitatArmaduraPos = capacity;
    v2.Xbloc = capacity * 1000.0 / (fcd * 0.85 * 202.0);
    if (!saggingBlockFits(v2.Xbloc, d, s.v.H)) {
        return stopAt(out, kDepthMessage, depthStop());
    }
    return true;
}

double fireFactor(double Psi1, double Qus, double Gt) {
    return (Psi1 * Qus + Gt) / (1.35 * Gt + 1.5 * Qus);
}

FuncionsEncofratPerdut::LostFormworkFire fireOutputs(const Variables& v) {
    return {v.Ts, v.FsmaxT, v.NsT, v.MTRdNeg, v.MTRdPos, v.E};
}

void storeFireOutputs(const FuncionsEncofratPerdut::LostFormworkFire& fire, Variables& v) {
    v.Ts = fire.Ts;
    v.FsmaxT = fire.FsmaxT;
    v.NsT = fire.NsT;
    v.MTRdNeg = fire.MTRdNeg;
    v.MTRdPos = fire.MTRdPos;
    v.E = fire.E;
}

bool stopWithoutFireSolution(Outcome& out) {
    return stopAt(out,
                  "NO es posible armar la Losa para la RESISTENCIA AL FUEGO escogida: es "
                  "necesario AUMENTAR el Canto total, H, de la losa y/o el valor de fck",
                  Stop::at("cboFoc"));
}

std::int16_t barPerRib(double area, Outcome& out) {
    RecordedMessages shown;
    const std::int16_t diameter = Funcions::DiametreRodo(area, shown);
    out.messages.insert(out.messages.end(), shown.texts().begin(), shown.texts().end());
    return diameter;
}

std::string barPicture(std::int16_t Foc) {
    switch (Foc) {
    case 60:
        return "30.bmp";
    case 90:
        return "50.bmp";
    case 120:
        return "60.bmp";
    default:
        return "R3020mm.bmp";
    }
}

double slabStiffness(const DesignState& s, RibFigures& figures) {
    using namespace FuncionsEncofratPerdut;
    const Variables& v = s.v;
    figures.Icu = IcuArmada(v.H, v.N, v.U3, s.v2.FiposRC);
    figures.Icc = IccArmada(v.N, v.H, v.U3, s.v2.FiposRC);
    return (figures.Icu + figures.Icc) / 2.0;
}

double admissibleDeflection(float Llum, float RatioFlecha) {
    return static_cast<double>(Llum * 1000.0f / RatioFlecha);
}

bool deflectionExceeds(float Llum, float RatioFlecha, double Flecha) {
    const double admissible = static_cast<double>(Llum) * 1000.0 / static_cast<double>(RatioFlecha);
    return toSingle(admissible) < toSingle(Flecha);
}

void fillResultCaptions(const DesignState& s, bool NecessitaPuntal, Outcome& out) {
    const Variables& v = s.v;
    out.captions["lblQmàx"] = format2(s.v2.Qus);
    out.captions["txtDades"] = parametersText(s);
    out.captions["lblApuntalament"] = NecessitaPuntal ? "SI" : "NO";
    out.captions["lblG"] = format2(v.G);
    out.captions["lblVolum"] = format3(v.VolumFormigo);
    out.captions["lblAnegmin"] = format2(s.v2.AnegMinRC);
    out.captions["lblAneg"] = format2(v.Aneg.value());
    out.captions["lblApos"] = format2(v.Apos.value());
    out.captions["lblEF"] = numberText(v.Foc);
    out.captions["lblDpos"] = numberText(s.v2.FiposRC);
}

} // namespace korvent::calc::lost_formwork
