#pragma once

#include "calc/single_case.h"

// Slabs entered in the single-case form (frmCasParticular), named for what they hold: the sheet
// (deck08 is the nominal 0.8 mm sheet), the concrete, the reinforcing steel, and where the name
// holds them the depth H in mm, the spans and the span.
namespace korvent::testing {

// Nominal 0.8 mm sheet of 280 N/mm², C25, fyk 400, no floor finish, category A o B; `spans`
// (1 to 3), the fire class by its list index `cboFoc` (0 = R30 .. 3 = R120), the depth by its
// list index `cboH` (0 = 120 mm) and the span as typed.
inline calc::SingleCaseForm deck08C25Fyk400(int spans, int cboFoc, int cboH, const char* span) {
    calc::SingleCaseForm f;
    f.cboEspesorXapa = 0;
    f.cboFyap = 1;
    f.cboFck = 0;
    f.optSimple = spans == 1;
    f.optDoble = spans == 2;
    f.optTriple = spans == 3;
    f.cboH = cboH;
    f.txtLlum = span;
    f.cboFoc = cboFoc;
    f.optAB = true;
    f.cboFyk = 0;
    return f;
}

// deck08C25Fyk400 at 120 mm over one span of 3 m, fire class by its list index `cboFoc`.
inline calc::SingleCaseForm deck08C25H120OneSpan3m(int cboFoc) {
    return deck08C25Fyk400(1, cboFoc, 0, "3");
}

} // namespace korvent::testing
