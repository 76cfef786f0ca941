#pragma once

#include "engine/composite_fire.h"
#include "engine/design_state.h"

// Stages that the single case and the load table run alike on the design state.
namespace korvent::calc {

// Second moments of the composite section, mm⁴/m in steel units.
struct CompositeInertias {
    double Icu = 0.0; // uncracked
    double Icc = 0.0; // cracked
};

// Ilosa = (Icu + Icc) / 2, the mean composite stiffness for deflections (prEN 1994-1-1:2003,
// 9.8.2); returns Icu and Icc.
CompositeInertias compositeStiffness(Variables& v);

struct Propping {
    bool NecessitaPuntal = false; // one prop at mid-span during construction
    bool MesDunPuntal = false;    // one prop per span is not enough
};

// Construction stage: wet concrete and sheet check, then the propped pair when a prop is needed.
// Leaves Llum and Trams as the procedures leave them (halved and doubled once per prop).
Propping compositePropping(Variables& v);

// The bottom-bar fire fields of the design state, as the sagging fire design reads and writes them
// (each keeps its value where the design does not write it).
Funcions::SaggingFire saggingFireOf(const Variables& v);
void storeSaggingFire(const Funcions::SaggingFire& fire, Variables& v);

} // namespace korvent::calc
