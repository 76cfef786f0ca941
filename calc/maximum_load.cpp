#include "calc/maximum_load.h"

#include "calc/input_stage.h"
#include "engine/catalogue.h"
#include "engine/construction_stage.h"
#include "engine/lost_formwork_fire.h"
#include "engine/number_format.h"
#include "engine/number_reading.h"
#include "engine/rc_ribs.h"

#include <algorithm>
#include <array>

namespace korvent::calc {
namespace {

using namespace lost_formwork;

// Load limit that does not govern: the negative moment of one span, the shear of a span so
// short that the checked section lies beyond mid-span.
constexpr double kNoLimit = 1000.0;

// Relative difference that only the rounding of the arithmetic can cause.
constexpr double kRoundingTolerance = 1e-9;

// Bar per rib and its area per metre of width, mm²/m, as the bar table holds them.
struct BarEntry {
    double diameter;
    double Apos;
};
constexpr std::array<BarEntry, 9> kBars{{{6, 139.97},
                                         {8, 248.83},
                                         {10, 388.81},
                                         {12, 559.88},
                                         {14, 762.065},
                                         {16, 995.35},
                                         {20, 1555.24},
                                         {25, 2430.065},
                                         {32, 3981.42}}};

std::optional<double> barArea(double diameter) {
    for (const BarEntry& bar : kBars) {
        if (bar.diameter == diameter) {
            return bar.Apos;
        }
    }
    return std::nullopt;
}

// Imposed load (kN/m²) at which a rib section of concrete capacity C (kN) and mechanical ratio
// omega reaches its resistance 0.425 C d (2 omega - omega²) under the moment alpha q L².
double momentLimit(double C, double d, double omega, double alpha, float Llum, double Gt) {
    const double L = 1000.0 * static_cast<double>(Llum);
    const double resistance = 0.425 * C * d * (2.0 * omega - omega * omega);
    return (resistance / (L * L * alpha * 202.0) - 1.35 * Gt) / 1.5;
}

bool maximumLoad(const MaximumLoadForm& form, DesignState& s, LostFormworkResult& result) {
    Outcome& out = result.outcome;
    Variables& v = s.v;
    Variables2& v2 = s.v2;
    Variables3& v3 = s.v3;
    SlabLocals locals;
    if (!readSlabInputs(form, DecimalReading::Comma, s, locals, out)) {
        return false;
    }

    // The reinforcement the user places.
    v2.FiposRC = readLeadingNumber(form.txtFipos);
    const std::optional<double> topArea = readBox(form.txtAneg, DecimalReading::Comma);
    if (!topArea) {
        return stopAt(out, "Armadura de Negativos NO válida", Stop::emptying("txtAneg"));
    }
    v.Aneg = *topArea;
    if (v2.FiposRC < 6.0) {
        v2.FiposRC = 6.0;
        v.Apos = 139.97;
        return stopAt(out, "Por motivos constructivos: Diámetro Mínimo = 6 mm",
                      Stop{.focus = {}, .setTexts = {{"txtFipos", "6"}}, .clearedLists = {}});
    }
    if (const std::optional<double> area = barArea(v2.FiposRC)) {
        v.Apos = *area;
    } else if (v2.FiposRC > 32.0) {
        return stopAt(out, "Diámetro Excesivo !!", Stop::at("txtFipos"));
    } else {
        return stopAt(out, "Diámetro Imposible !!", Stop::emptying("txtFipos"));
    }
    const double d = static_cast<double>(v.H - static_cast<float>(v.U3));
    v2.AposMinRC = std::max(51.84 * d * (1000.0 / 202.0) / v.Fyk, 0.081 * d);
    if (v.Apos.value() < v2.AposMinRC.value()) {
        stopAt(out, "Armadura POSITIVOS (+) Capacidad mecánica inferior a la mínima", Stop{});
        const std::int16_t minimumBar = barPerRib(v2.AposMinRC.value(), out);
        out.stop->setTexts.emplace_back("txtFipos", numberText(minimumBar));
        return false;
    }
    v2.AnegMinRC = roundedAsShown((static_cast<double>(v.H) - 60.0) * 960.0 / v.Fyk, 2);
    if (v.Aneg.value() < v2.AnegMinRC) {
        return stopAt(out, "Armadura NEGATIVOS (-) Capacidad mecánica inferior a la mínima",
                      Stop{.focus = {},
                           .setTexts = {{"txtAneg", numberText(v2.AnegMinRC)}},
                           .clearedLists = {}});
    }

    bool NecessitaPuntal = false;
    if (!runConstructionStage(s, NecessitaPuntal, out)) {
        return false;
    }
    RibFigures& figures = result.figures;
    figures.Ec = ConcreteModulus(v.Ecm);

    // The load limits by positive moment, negative moment and vertical shear.
    const SpanCoefficients c = spanCoefficients(v.Trams);
    const double fcd = static_cast<double>(v.Fck) / 1.5;
    const double fyd = v.Fyk / 1.15;
    const double L = static_cast<double>(v.Llum);
    const double Gt = v.PesPaviment + v.G;
    v2.CapacitatFormigoPos = fcd * d * 202.0 / 1000.0;
    v2.CapacitatFormigoNeg = fcd * d * 54.0 / 1000.0;
    // Steel force of one rib at fyk/1.15 over 0.85 times the concrete capacity.
    const double omegaPos =
        v.Apos.value() * 202.0 * v.Fyk / (977500.0 * v2.CapacitatFormigoPos.value());
    const double omegaNeg =
        v.Aneg.value() * 202.0 * v.Fyk / (977500.0 * v2.CapacitatFormigoNeg.value());
    v.Qlim[0] = momentLimit(v2.CapacitatFormigoPos.value(), d, omegaPos, c.alphaPos, v.Llum, Gt);
    v.Qlim[1] = v.Trams == 1 ? kNoLimit
                             : momentLimit(v2.CapacitatFormigoNeg.value(), d, omegaNeg, c.alphaNeg,
                                           v.Llum, Gt);
    const double dt = shearReduction(d, c.beta, v.Llum);
    if (dt > 0.0) {
        const double VRd = FuncionsEncofratPerdut::CortantNervi(v.U3, v.Fctk, v.Trams, v2.FiposRC,
                                                                v.Aneg.value(), v.H);
        v.Qlim[2] = (VRd / (dt * c.beta * L) - 1.35 * Gt) / 1.5;
    } else {
        v.Qlim[2] = kNoLimit;
    }
    v2.Qus = v.Qlim[0];
    if (v.Qlim[1] < v2.Qus) {
        v2.Qus = v.Qlim[1];
    }
    if (v.Qlim[2] < v2.Qus) {
        v2.Qus = v.Qlim[2];
    }

    // Bottom reinforcement that fire needs at that load: none for R30.
    v.FactorFoc = fireFactor(locals.Psi1, v2.Qus, Gt);
    if (v.Foc == 30) {
        out.picture = barPicture(v.Foc);
        result.resultFormLoaded = true;
        v2.AposFoc = 0.0;
    } else {
        FuncionsEncofratPerdut::LostFormworkFire fire = fireOutputs(v);
        const std::optional<double> area = FuncionsEncofratPerdut::FocEncofratQ(
            v.Foc, v.Aneg.value(), v2.Qus, v.G, v.Llum, v.H, v.Fyk, v.Fck, v.Trams, v.Heff.value(),
            v.FactorFoc.value(), v.PesPaviment, v.U3, fire);
        storeFireOutputs(fire, v);
        if (!area) {
            return stopWithoutFireSolution(out);
        }
        v2.AposFoc = *area;
        out.picture = barPicture(v.Foc);
        result.resultFormLoaded = true;
    }
    if (v2.AposFoc > v.Apos.value()) {
        v.Apos = v2.AposFoc;
    }
    v2.FiposRC = barPerRib(v.Apos.value(), out);
    if (v2.FiposRC > 32.0) {
        return stopAt(out, "La Losa necesita armado excesivo", Stop{});
    }

    // The deflection limit with the final bar.
    v.Ilosa = slabStiffness(s, figures);
    const double L3 = (1000.0 * L) * (1000.0 * L) * (1000.0 * L);
    v.Qlim[3] =
        c.k * Funcions::kSteelModulus * v.Ilosa / (static_cast<double>(v2.RatioFlecha) * L3) -
        v.PesPaviment;
    if (NecessitaPuntal) {
        v.Qlim[3] -= v.G;
    }
    if (v2.Qus > v.Qlim[3]) {
        v2.Qus = v.Qlim[3];
    }

    // The slab checked at the maximum load.
    const double qd = 1.35 * Gt + 1.5 * v2.Qus;
    v2.MSdPos = ribMoment(v.Llum, qd, c.alphaPos);
    v2.MSdNeg = ribMoment(v.Llum, qd, c.alphaNeg);
    v2.VvSd = (1.35 * v.PesPaviment + 1.5 * v2.Qus + 1.35 * v.G) * c.beta * dt * L;
    if (!hoggingSection(s, d, fcd, out)) {
        return false;
    }
    v3.AnegNecessaria = v2.CapacitatArmaduraNeg.value() * 1000.0 * (1000.0 / 202.0) / fyd;
    if (!saggingSection(s, d, fcd, out)) {
        return false;
    }
    v3.AposNecessaria =
        roundedAsShown(v2.CapacitatArmaduraPos.value() * 1000.0 * (1000.0 / 202.0) / fyd, 3);
    figures.VvRd = FuncionsEncofratPerdut::CortantNervi(v.U3, v.Fctk, v.Trams, v2.FiposRC,
                                                        v.Aneg.value(), v.H);
    // When shear set the maximum load, VvSd equals VRd but for the rounding of the last digits:
    // only a real excess stops.
    if (figures.VvRd < v2.VvSd * (1.0 - kRoundingTolerance)) {
        return stopAt(out, "El Cortante Vertical de Solicitación es superior al Resistente",
                      Stop{});
    }
    double qs = v.PesPaviment + v2.Qus;
    if (NecessitaPuntal) {
        qs += v.G;
    }
    v2.Flecha = L3 * (1000.0 * L) * qs / (c.k * Funcions::kSteelModulus * v.Ilosa);
    figures.FlechaAdmissible = admissibleDeflection(v.Llum, v2.RatioFlecha);
    if (v2.Qus < 1.0) {
        return stopAt(out, "La Sobrecarga de Uso del forjado es inferior a 1,00 kN/m²", Stop{});
    }

    fillResultCaptions(s, NecessitaPuntal, out);
    return true;
}

} // namespace

LostFormworkResult CalculateMaximumLoad(const MaximumLoadForm& form, DesignState& state) {
    LostFormworkResult result;
    maximumLoad(form, state, result);
    return result;
}

} // namespace korvent::calc
