#include "engine/construction_stage.h"

namespace korvent::Funcions {
namespace {

double pow4(double x) {
    return x * x * x * x;
}

// Concrete self-weight of one 202 mm rib pitch, (H - 60) 202 + 3420 mm², at 25 kN/m³.
double unpondedConcreteWeight(float H) {
    return ((static_cast<double>(H) * 202.0 + 3420.0 - 12120.0) / 202.0) * (2.5 / 100.0);
}

void applyPonding(float Llum, double E, double Ip, double PesXapa, float H, WetConcrete& wet,
                  std::int16_t Trams) {
    const double L = 1000.0 * static_cast<double>(Llum); // mm
    const double h = static_cast<double>(H);
    const double delta = SheetDeflectionCoefficient(Trams) * wet.G * pow4(L) / (E * Ip);
    if (delta >= 20.0 || delta >= L / 250.0) {
        wet.Puntal = true;
        wet.PesFormigo = (h * 202.0 + 3420.0 - 12120.0 + 141.4 * delta) * 2.5 / 20200.0;
        wet.G = wet.PesFormigo + PesXapa;
        wet.VolumFormigo = (1e6 / 202.0) * ((h - 60.0 + 0.7 * delta) * 202.0 + 3420.0) / 1e9;
    } else {
        wet.Puntal = false;
        wet.PesFormigo = unpondedConcreteWeight(H);
        wet.G = wet.PesFormigo + PesXapa;
        wet.VolumFormigo = (1e6 / 202.0) * ((h - 60.0) * 202.0 + 3420.0) / 1e9;
    }
}

bool needsProp(double L, const SheetCheck& sheet) {
    return sheet.FlechaXapa > 20.0 || sheet.FlechaXapa > 1000.0 * L / 180.0 ||
           sheet.MsdNeg > sheet.MelRdNeg || sheet.MsdPos > sheet.MelRdPos;
}

void halveSpan(float& Llum, std::int16_t& Trams) {
    Llum = Llum / 2.0f;
    Trams = static_cast<std::int16_t>(Trams * 2);
}

void elasticResistances(std::int16_t Fyap, double Weff0, double W, SheetCheck& sheet) {
    sheet.MelRdPos = Weff0 * Fyap / 1100000.0; // W fyap / 1.1, kNm
    sheet.MelRdNeg = W * Fyap / 1100000.0;
}

} // namespace

double SheetDeflectionCoefficient(std::int16_t Trams) {
    switch (Trams) {
    case 1:
        return 5.0 / 384.0;
    case 2:
        return 1.0 / 185.0;
    case 3:
        return 1.0 / 145.0;
    case 4:
    case 6:
        return 1.0 / 150.0;
    default:
        return 0.0;
    }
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

bool ComprovaXapa(std::int16_t Fyap, double Weff0, double W, double G, float& Llum,
                  std::int16_t& Trams, double E, double Ip, SheetCheck& sheet) {
    elasticResistances(Fyap, Weff0, W, sheet);
    const double P = 1.35 * G;
    const double L = static_cast<double>(Llum);
    const double L2 = L * L;
    const double L4 = pow4(1000.0 * L);
    switch (Trams) {
    case 1:
        sheet.MsdPos = L2 * (P + 2.25) * 0.125;
        sheet.MsdNeg = 0.0;
        sheet.FlechaXapa = 5.0 * G * L4 / (384.0 * E * Ip);
        break;
    case 2:
        sheet.MsdPos = L2 * ((P + 1.125) * 0.0703 + 0.108);
        sheet.MsdNeg = L2 * ((P + 1.125) * 0.125 + 0.0790875);
        sheet.FlechaXapa = G * L4 / (185.0 * E * Ip);
        break;
    case 3:
        sheet.MsdPos = L2 * ((P + 1.125) * 0.08 + 0.106875);
        sheet.MsdNeg = L2 * ((P + 1.125) * 0.1 + 0.0761625);
        sheet.FlechaXapa = G * L4 / (145.0 * E * Ip);
        break;
    default:
        break;
    }
    if (!needsProp(L, sheet)) {
        return false;
    }
    halveSpan(Llum, Trams);
    return true;
}

bool ComprovaXapaPuntal(std::int16_t Fyap, double Weff0, double W, double G, float& Llum,
                        std::int16_t& Trams, double E, double Ip, SheetCheck& sheet) {
    elasticResistances(Fyap, Weff0, W, sheet);
    const double P = 1.35 * G;
    const double L = static_cast<double>(Llum);
    const double L2 = L * L;
    const double L4 = pow4(1000.0 * L);
    switch (Trams) {
    case 2:
        sheet.MsdPos = L2 * ((P + 1.125) * 0.0703 + 0.108);
        sheet.MsdNeg = L2 * (P + 1.125 + 1.125) * 0.125;
        sheet.FlechaXapa = G * L4 / (185.0 * E * Ip);
        break;
    case 4:
        sheet.MsdPos = L2 * ((P + 1.125) * 0.077 + 0.106875);
        sheet.MsdNeg = L2 * ((P + 1.125) * 0.107 + 0.1305);
        sheet.FlechaXapa = G * L4 / (150.0 * E * Ip);
        break;
    case 6:
        sheet.MsdPos = L2 * ((P + 1.125) * 0.078 + 0.10575);
        sheet.MsdNeg = L2 * ((P + 1.125) * 0.105 + 0.1305);
        sheet.FlechaXapa = G * L4 / (150.0 * E * Ip);
        break;
    default:
        break;
    }
    if (!needsProp(L, sheet)) {
        return false;
    }
    halveSpan(Llum, Trams);
    return true;
}

} // namespace korvent::Funcions
