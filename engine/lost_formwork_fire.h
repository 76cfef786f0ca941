#pragma once

#include "engine/slot.h"

#include <cstdint>
#include <optional>

// Module FuncionsEncofratPerdut, fire design of the slab whose sheet is only lost formwork
// (Draft prEN 1994-1-2:2003, 4.3.1, 4.3.2 and Annex B): in fire the sheet is lost, the bottom bar
// of each rib carries the sagging moment at its temperature, helped in continuous slabs by the
// cold top reinforcement over the supports.
namespace korvent::FuncionsEncofratPerdut {

// Results that the fire design writes besides the bottom reinforcement; NsT, MTRdNeg and E are
// written only for two or three spans and otherwise keep what they held.
struct LostFormworkFire {
    Slot<double> Ts;      // temperature of the bottom bar θs, °C
    Slot<double> FsmaxT;  // yield strength of the bar at θs, N/mm²
    Slot<double> NsT;     // force of the top reinforcement = compression resultant, kN/m
    Slot<double> MTRdNeg; // hogging resistance in fire, kNm/m
    Slot<double> MTRdPos; // sagging moment the bottom bars must resist, kNm/m
    Slot<double> E;       // position e of the compression resultant below the top, mm
};

// The inputs of FocEncofrat and FocEncofratQ.
struct LostFormworkFireInputs {
    std::int16_t Foc;   // fire class, min (60, 90 or 120)
    double Aneg;        // top reinforcement, mm²/m
    double Qus;         // imposed load, kN/m²
    double G;           // slab self-weight, kN/m²
    float Llum;         // m
    float H;            // mm
    std::int16_t Fyk;   // N/mm²
    float Fck;          // N/mm²
    std::int16_t Trams; // 1, 2 or 3
    float Heff;         // effective thickness H - 60, mm
    double FactorFoc;   // utilisation factor ηfi
    double PesPaviment; // floor finish, kN/m²
    std::int16_t U3;    // axis distance of the bar, mm
};

// Bottom reinforcement (mm²/m) that the sagging resistance in fire needs, 0 when the hogging
// resistance alone carries the span. Nothing when no reinforcement can give the moment (the bar
// keeps no strength at θs, or the moment exceeds the largest resistance of the section); the
// outputs written before that point stay written.
std::optional<double> FocEncofrat(const LostFormworkFireInputs& in, LostFormworkFire& out);

// The same fire design as called by the maximum-load case.
std::optional<double> FocEncofratQ(const LostFormworkFireInputs& in, LostFormworkFire& out);

} // namespace korvent::FuncionsEncofratPerdut
