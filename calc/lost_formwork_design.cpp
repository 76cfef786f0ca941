#include "calc/lost_formwork_design.h"

#include "calc/input_stage.h"
#include "engine/catalogue.h"
#include "engine/construction_stage.h"
#include "engine/lost_formwork_fire.h"
#include "engine/number_reading.h"
#include "engine/rc_ribs.h"

#include <algorithm>

namespace korvent::calc {
namespace {

using namespace lost_formwork;

bool design(const LostFormworkForm& form, DesignState& s, LostFormworkResult& result) {
    Outcome& out = result.outcome;
    Variables& v = s.v;
    Variables2& v2 = s.v2;
    SlabLocals locals;
    if (!readSlabInputs(form, DecimalReading::Point, s, locals, out)) {
        return false;
    }
    v2.Qus = readLeadingNumber(form.txtQmax);
    if (v2.Qus < 1.0) {
        return stopAt(out, "La Sobrecarga de Uso del forjado es inferior a 1,00 kN/m²",
                      Stop::at("txtQmax"));
    }
    bool NecessitaPuntal = false;
    if (!runConstructionStage(s, NecessitaPuntal, out)) {
        return false;
    }
    RibFigures& figures = result.figures;
    figures.Ec = ConcreteModulus(v.Ecm);

    // Design actions on one rib (ULS: 1.35 permanent, 1.5 imposed).
    const SpanCoefficients c = spanCoefficients(v.Trams);
    const double d = static_cast<double>(v.H - static_cast<float>(v.U3));
    const double fcd = static_cast<double>(v.Fck) / 1.5;
    const double fyd = v.Fyk / 1.15;
    const double L = static_cast<double>(v.Llum);
    const double Gt = v.PesPaviment + v.G;
    const double qd = 1.35 * Gt + 1.5 * v2.Qus;
    v2.MSdPos = ribMoment(v.Llum, qd, c.alphaPos);
    v2.MSdNeg = ribMoment(v.Llum, qd, c.alphaNeg);
    const double dt = shearReduction(d, c.beta, v.Llum);
    v2.VvSd = (1.35 * v.PesPaviment + 1.5 * v2.Qus + 1.35 * v.G) * c.beta * dt * L;

    // Top reinforcement over the supports, at least the anti-crack minimum.
    v2.CapacitatFormigoNeg = d * 54.0 * fcd / 1000.0;
    if (!hoggingSection(s, d, fcd, out)) {
        return false;
    }
    v.Aneg = v2.CapacitatArmaduraNeg.value() * 1000.0 * (1000.0 / 202.0) / fyd;
    v2.AnegMinRC = (static_cast<double>(v.H) - 60.0) * 960.0 / v.Fyk;
    if (v.Aneg.value() < v2.AnegMinRC) {
        v.Aneg = v2.AnegMinRC;
    }

    // Bottom reinforcement that fire needs: none for R30.
    result.resultFormLoaded = true;
    v.FactorFoc = fireFactor(locals.Psi1, v2.Qus, Gt);
    if (v.Foc == 30) {
        out.picture = barPicture(v.Foc);
        v.Apos = 0.0;
        v2.FiposRC = 0.0;
    } else {
        FuncionsEncofratPerdut::LostFormworkFire fire = fireOutputs(v);
        const std::optional<double> area = FuncionsEncofratPerdut::FocEncofrat(
            v.Foc, v.Aneg.value(), v2.Qus, v.G, v.Llum, v.H, v.Fyk, v.Fck, v.Trams, v.Heff.value(),
            v.FactorFoc.value(), v.PesPaviment, v.U3, fire);
        storeFireOutputs(fire, v);
        if (!area) {
            return stopWithoutFireSolution(out);
        }
        v.Apos = *area;
        out.picture = barPicture(v.Foc);
    }
    v2.AposFoc = v.Apos.value();

    // Bottom reinforcement: the greatest of fire, minimum and bending.
    v2.AposMinRC = std::max(d * 51.84 * (1000.0 / 202.0) / v.Fyk, d * 0.081);
    if (v.Apos.value() < v2.AposMinRC.value()) {
        v.Apos = v2.AposMinRC.value();
    }
    v2.CapacitatFormigoPos = d * 202.0 * fcd / 1000.0;
    if (!saggingSection(s, d, fcd, out)) {
        return false;
    }
    v2.AposRC = v2.CapacitatArmaduraPos.value() * 1000.0 * (1000.0 / 202.0) / fyd;
    if (v.Apos.value() < v2.AposRC) {
        v.Apos = v2.AposRC;
    }
    v2.FiposRC = barPerRib(v.Apos.value(), out);
    if (v2.FiposRC > 32.0) {
        return stopAt(out, "La Losa necesita armado excesivo", Stop{});
    }

    // Vertical shear of the ribs at the design load, deflection under the unfactored loads.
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
    const double L4 = (1000.0 * L) * (1000.0 * L) * (1000.0 * L) * (1000.0 * L);
    v2.Flecha = L4 * qs / (c.k * Funcions::kSteelModulus * v.Ilosa);
    figures.FlechaAdmissible = admissibleDeflection(v.Llum, v2.RatioFlecha);
    if (deflectionExceeds(v.Llum, v2.RatioFlecha, v2.Flecha)) {
        return stopAt(out, "La Flecha del forjado es superior a la admissible", Stop{});
    }

    fillResultCaptions(s, NecessitaPuntal, out);
    return true;
}

} // namespace

LostFormworkResult CalculateLostFormwork(const LostFormworkForm& form, DesignState& state) {
    LostFormworkResult result;
    design(form, state, result);
    return result;
}

} // namespace korvent::calc
