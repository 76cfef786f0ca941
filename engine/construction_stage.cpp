#include "engine/construction_stage.h"

#include "engine/assert.h"
#include "engine/catalogue.h"
#include "engine/deck.h"
#include "engine/partial_factors.h"
#include "engine/span_tables.h"

namespace korvent::Funcions {
namespace {

// Construction loads of prEN 1994-1-1:2003, 9.3.2(4) with gamma_Q: 0.75 kN/m² over the whole
// sheet and 1.5 kN/m² over the working area, which covers the whole of one span.
constexpr double kFactoredOutsideLoad = kGammaQ * 0.75;    // 1.125 kN/m²
constexpr double kFactoredWorkingAreaLoad = kGammaQ * 1.5; // 2.25 kN/m²
static_assert(kFactoredOutsideLoad == 1.125 && kFactoredWorkingAreaLoad == 2.25);

// W fyap / gamma_ap in N·mm per metre, turned into kNm/m.
constexpr double kElasticResistanceDivisor = kGammaAp * 1e6;
static_assert(kElasticResistanceDivisor == 1100000.0);

double pow4(double x) {
    return x * x * x * x;
}

// Deflection of the sheet, mm: c G L⁴ / (E Ip) with c = numerator / denominator, L in mm.
double sheetDeflection(const DeflectionCoefficient& c, double G, double L4, double E, double Ip) {
    return c.numerator * G * L4 / (c.denominator * E * Ip);
}

void applyPonding(float Llum, double E, double Ip, double PesXapa, float H, WetConcrete& wet,
                  std::int16_t Trams) {
    const double L = 1000.0 * static_cast<double>(Llum); // mm
    const double h = static_cast<double>(H);
    const double delta = sheetDeflectionCoefficient(Trams) * wet.G * pow4(L) / (E * Ip);
    if (delta >= kPondingDeflectionLimit || delta >= L / kPondingDeflectionRatio) {
        wet.Puntal = true;
        // 0.7 delta more concrete over one rib pitch: the literal 141.4 stays as written, for
        // 0.7 x 202 is 141.39999999999998 as a double; the concrete at 25 kN/m³.
        wet.PesFormigo =
            (h * kRibPitch + kRibConcreteArea - kRibHeight * kRibPitch + 141.4 * delta) *
            kConcreteWeightPer100mm / (100.0 * kRibPitch);
        wet.G = wet.PesFormigo + PesXapa;
        wet.VolumFormigo =
            (1e6 / kRibPitch) *
            ((h - kRibHeight + kPondingDepthFactor * delta) * kRibPitch + kRibConcreteArea) / 1e9;
    } else {
        wet.Puntal = false;
        wet.PesFormigo = unpondedConcreteWeight(H);
        wet.G = wet.PesFormigo + PesXapa;
        wet.VolumFormigo = unpondedConcreteVolume(H);
    }
}

bool needsProp(double L, const SheetCheck& sheet) {
    return sheet.FlechaXapa > kSheetDeflectionLimit ||
           sheet.FlechaXapa > 1000.0 * L / kSheetDeflectionRatio || sheet.MsdNeg > sheet.MelRdNeg ||
           sheet.MsdPos > sheet.MelRdPos;
}

void halveSpan(float& Llum, std::int16_t& Trams) {
    Llum = Llum / 2.0f;
    Trams = static_cast<std::int16_t>(Trams * 2);
}

void elasticResistances(std::int16_t Fyap, double Weff0, double W, SheetCheck& sheet) {
    sheet.MelRdPos = Weff0 * Fyap / kElasticResistanceDivisor; // W fyap / 1.1, kNm
    sheet.MelRdNeg = W * Fyap / kElasticResistanceDivisor;
}

} // namespace

double sheetDeflectionCoefficient(std::int16_t Trams) {
    if (Trams == 4 || Trams == 6) {
        return kProppedSheetDeflection.coefficient;
    }
    return spanTable(Trams).deflection.coefficient;
}

void PesFormigoFresc(std::int16_t Trams, float Llum, double E, double Ip, double PesXapa, float H,
                     WetConcrete& wet) {
    applyPonding(Llum, E, Ip, PesXapa, H, wet, Trams);
}

void PesFormigoFrescPuntal(std::int16_t Trams, float Llum, double E, double Ip, double PesXapa,
                           float H, WetConcrete& wet) {
    wet.PesFormigo = unpondedConcreteWeight(H);
    wet.G = wet.PesFormigo + PesXapa;
    applyPonding(Llum, E, Ip, PesXapa, H, wet, Trams);
}

// The moments are the elastic coefficients of equal spans (sagging, hogging) times the factored
// load P + 1.125, plus the pre-worked share of the working area (prEN 1994-1-1:2003, 9.3.2(4)),
// in kNm/m.
bool ComprovaXapa(const SheetInputs& in, float& Llum, std::int16_t& Trams, SheetCheck& sheet) {
    const auto [Fyap, Weff0, W, G, E, Ip] = in;
    KORVENT_ASSERT(Trams >= 1 && Trams <= 3, "span count outside 1 to 3");
    elasticResistances(Fyap, Weff0, W, sheet);
    const double P = kGammaG * G;
    const double L = static_cast<double>(Llum);
    const double L2 = L * L;
    const double L4 = pow4(1000.0 * L);
    switch (Trams) {
    case 1:
        sheet.MsdPos = L2 * (P + kFactoredWorkingAreaLoad) * 0.125;
        sheet.MsdNeg = 0.0;
        sheet.FlechaXapa = sheetDeflection(kOneSpan.deflection, G, L4, E, Ip);
        break;
    case 2:
        sheet.MsdPos = L2 * ((P + kFactoredOutsideLoad) * 0.0703 + 0.108);
        sheet.MsdNeg = L2 * ((P + kFactoredOutsideLoad) * 0.125 + 0.0790875);
        sheet.FlechaXapa = sheetDeflection(kTwoSpans.deflection, G, L4, E, Ip);
        break;
    default:
        sheet.MsdPos = L2 * ((P + kFactoredOutsideLoad) * 0.08 + 0.106875);
        sheet.MsdNeg = L2 * ((P + kFactoredOutsideLoad) * 0.1 + 0.0761625);
        sheet.FlechaXapa = sheetDeflection(kThreeOrMoreSpans.deflection, G, L4, E, Ip);
        break;
    }
    if (!needsProp(L, sheet)) {
        return false;
    }
    halveSpan(Llum, Trams);
    return true;
}

bool ComprovaXapaPuntal(const SheetInputs& in, float& Llum, std::int16_t& Trams,
                        SheetCheck& sheet) {
    const auto [Fyap, Weff0, W, G, E, Ip] = in;
    KORVENT_ASSERT(Trams == 2 || Trams == 4 || Trams == 6, "propped span count not 2, 4 or 6");
    elasticResistances(Fyap, Weff0, W, sheet);
    const double P = kGammaG * G;
    const double L = static_cast<double>(Llum);
    const double L2 = L * L;
    const double L4 = pow4(1000.0 * L);
    switch (Trams) {
    case 2:
        sheet.MsdPos = L2 * ((P + kFactoredOutsideLoad) * 0.0703 + 0.108);
        sheet.MsdNeg = L2 * (P + kFactoredOutsideLoad + kFactoredOutsideLoad) * 0.125;
        sheet.FlechaXapa = sheetDeflection(kTwoSpans.deflection, G, L4, E, Ip);
        break;
    case 4:
        sheet.MsdPos = L2 * ((P + kFactoredOutsideLoad) * 0.077 + 0.106875);
        sheet.MsdNeg = L2 * ((P + kFactoredOutsideLoad) * 0.107 + 0.1305);
        sheet.FlechaXapa = sheetDeflection(kProppedSheetDeflection, G, L4, E, Ip);
        break;
    default:
        sheet.MsdPos = L2 * ((P + kFactoredOutsideLoad) * 0.078 + 0.10575);
        sheet.MsdNeg = L2 * ((P + kFactoredOutsideLoad) * 0.105 + 0.1305);
        sheet.FlechaXapa = sheetDeflection(kProppedSheetDeflection, G, L4, E, Ip);
        break;
    }
    if (!needsProp(L, sheet)) {
        return false;
    }
    halveSpan(Llum, Trams);
    return true;
}

} // namespace korvent::Funcions
