#include "calc/lost_formwork_design.h"

#include "calc/input_stage.h"
#include "engine/assert.h"
#include "engine/catalogue.h"
#include "engine/deck.h"
#include "engine/lost_formwork_fire.h"
#include "engine/number_reading.h"
#include "engine/partial_factors.h"
#include "engine/rc_ribs.h"

#include <algorithm>

namespace korvent::calc {
namespace {

using namespace lost_formwork;

// The rib section and its span coefficients, once the construction stage has run.
struct RibSection {
    SpanCoefficients c;
    double d;   // effective depth H - u3, mm
    double fcd; // N/mm²
    double fyd; // N/mm²
};

RibSection ribSection(const Variables& v) {
    return {spanCoefficients(v.Trams), static_cast<double>(v.H - static_cast<float>(v.U3)),
            static_cast<double>(v.Fck) / kGammaC, v.Fyk / kGammaS};
}

// The slab inputs and the imposed load; false after a stop.
bool readInputs(const LostFormworkForm& form, DesignState& s, SlabLocals& locals, Outcome& out) {
    if (!readSlabInputs(form, DecimalReading::Point, s, locals, out)) {
        return false;
    }
    s.v2.Qus = readLeadingNumber(form.txtQmax);
    if (s.v2.Qus < 1.0) {
        return stopAt(out, "La Sobrecarga de Uso del forjado es inferior a 1,00 kN/m²",
                      Stop::at("txtQmax"));
    }
    return true;
}

// Top reinforcement over the supports, at least the anti-crack minimum.
bool topReinforcement(DesignState& s, const RibSection& rib, Outcome& out) {
    Variables& v = s.v;
    Variables2& v2 = s.v2;
    v2.CapacitatFormigoNeg = rib.d * kRibSoffitWidth * rib.fcd / 1000.0;
    if (!hoggingSection(s, rib.d, rib.fcd, out)) {
        return false;
    }
    v.Aneg = v2.CapacitatArmaduraNeg.value() * 1000.0 * (1000.0 / kRibPitch) / rib.fyd;
    v2.AnegMinRC = FuncionsEncofratPerdut::minimumTopReinforcement(v.H, v.Fyk);
    if (v.Aneg.value() < v2.AnegMinRC) {
        v.Aneg = v2.AnegMinRC;
    }
    return true;
}

// Bottom reinforcement that fire needs: none for R30.
bool fireReinforcement(DesignState& s, const SlabLocals& locals, Outcome& out) {
    Variables& v = s.v;
    const std::optional<double> area = fireBottomReinforcement(
        s, locals.Psi1, v.PesPaviment + v.G, FuncionsEncofratPerdut::FocEncofrat, out);
    if (!area) {
        return false;
    }
    v.Apos = *area;
    if (v.Foc == 30) {
        s.v2.FiposRC = 0.0;
    }
    s.v2.AposFoc = v.Apos.value();
    return true;
}

// Bottom reinforcement: the greatest of fire, minimum and bending, as one bar per rib.
bool bottomReinforcement(DesignState& s, const RibSection& rib, Outcome& out) {
    Variables& v = s.v;
    Variables2& v2 = s.v2;
    v2.AposMinRC = FuncionsEncofratPerdut::minimumBottomReinforcement(rib.d, v.Fyk);
    if (v.Apos.value() < v2.AposMinRC.value()) {
        v.Apos = v2.AposMinRC.value();
    }
    v2.CapacitatFormigoPos = rib.d * kRibPitch * rib.fcd / 1000.0;
    if (!saggingSection(s, rib.d, rib.fcd, out)) {
        return false;
    }
    v2.AposRC = v2.CapacitatArmaduraPos.value() * 1000.0 * (1000.0 / kRibPitch) / rib.fyd;
    if (v.Apos.value() < v2.AposRC) {
        v.Apos = v2.AposRC;
    }
    v2.FiposRC = barPerRib(v.Apos.value(), out);
    if (v2.FiposRC > 32.0) {
        return stopAt(out, "La Losa necesita armado excesivo", Stop{});
    }
    return true;
}

// Vertical shear of the ribs at the design load, deflection under the unfactored loads.
bool serviceChecks(DesignState& s, const RibSection& rib, bool NecessitaPuntal, RibFigures& figures,
                   Outcome& out) {
    Variables& v = s.v;
    Variables2& v2 = s.v2;
    figures.VvRd = FuncionsEncofratPerdut::CortantNervi(v.U3, v.Fctk, v.Trams, v2.FiposRC,
                                                        v.Aneg.value(), v.H);
    if (figures.VvRd < v2.VvSd) {
        return stopAt(out, "El Cortante Vertical de Solicitación es superior al Resistente",
                      Stop{});
    }
    v.Ilosa = slabStiffness(s, figures);
    // Without props the sheet carried the wet concrete, so only later loads bend the ribs.
    double qs = v2.Qus + v.PesPaviment;
    if (NecessitaPuntal) {
        qs += v.G;
    }
    const double L = static_cast<double>(v.Llum);
    const double L4 = (1000.0 * L) * (1000.0 * L) * (1000.0 * L) * (1000.0 * L);
    v2.Flecha = L4 * qs / (rib.c.k * kSteelModulus * v.Ilosa);
    figures.FlechaAdmissible = admissibleDeflection(v.Llum, v2.RatioFlecha);
    if (deflectionExceeds(v.Llum, v2.RatioFlecha, v2.Flecha)) {
        return stopAt(out, "La Flecha del forjado es superior a la admissible", Stop{});
    }
    return true;
}

bool design(const LostFormworkForm& form, DesignState& s, LostFormworkResult& result) {
    Outcome& out = result.outcome;
    SlabLocals locals;
    bool NecessitaPuntal = false;
    if (!readInputs(form, s, locals, out) || !checkSheetAsFormwork(s, NecessitaPuntal, out)) {
        return false;
    }
    RibFigures& figures = result.figures;
    figures.Ec = concreteModulus(s.v.Ecm);
    const RibSection rib = ribSection(s.v);
    ribActions(s, rib.c, shearReduction(rib.d, rib.c.beta, s.v.Llum));
    if (!topReinforcement(s, rib, out)) {
        return false;
    }
    result.resultFormLoaded = true;
    if (!fireReinforcement(s, locals, out) || !bottomReinforcement(s, rib, out) ||
        !serviceChecks(s, rib, NecessitaPuntal, figures, out)) {
        return false;
    }
    fillResultCaptions(s, NecessitaPuntal, out);
    return true;
}

} // namespace

LostFormworkResult calculateLostFormwork(const LostFormworkForm& form, DesignState& state) {
    LostFormworkResult result;
    design(form, state, result);
    KORVENT_ASSERT(!result.outcome.reachedResult() || result.resultFormLoaded,
                   "lost-formwork design ended without a stop and without its result form");
    return result;
}

} // namespace korvent::calc
