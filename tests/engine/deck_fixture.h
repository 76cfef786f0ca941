#pragma once

#include "engine/catalogue.h"

namespace korvent::testing {

// Nominal 0.8 mm sheet (Tp 0.76), fyap 280, C25 (fctk 1.8, Ecm 30500), H 120 mm, m = 95.410
// and k = 0.0584 N/mm².
inline Variables deck08C25H120() {
    Variables v;
    v.Tp = 0.76f;
    v.Fyap = 280;
    v.Fck = 25.0f;
    v.Fctk = 1.8f;
    v.Ecm = 30500;
    v.H = 120.0f;
    v.M = 95.410;
    v.K = 0.0584;
    deriveDeckValues(v);
    return v;
}

} // namespace korvent::testing
