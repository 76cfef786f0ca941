#pragma once

#include "calc/lost_formwork_common.h"
#include "calc/lost_formwork_design.h"
#include "calc/maximum_load.h"

#include <string>

// Slabs entered in the two lost-formwork forms (frmEncofratPerdut and frmQ), named for what they
// hold: the sheet (deck08 is the nominal 0.8 mm sheet, deck10 the 1 mm one), the concrete, the
// depth H in mm, the spans and the span (2m5 is 2.5 m), the fire class, and then the form's own
// input: the imposed load Q in kN/m² of the design, or the bar per rib in mm and the top
// reinforcement Aneg in mm²/m of the maximum load. List indices: sheet 0 = 0.8, 1 = 0.9,
// 2 = 1 mm; fyap 1 = 280, 2 = 300 N/mm²; concrete 0 = C25, 1 = C30; depth 0 = 120, 2 = 140,
// 3 = 150, 5 = 170 mm; fire 0 = R30 .. 3 = R120; fyk 0 = 400, 1 = 500 N/mm².
namespace korvent::testing {

// 0.8 mm sheet of 280 N/mm², C25, 150 mm, two spans of 3 m, floor finish 1 kN/m², R60,
// category A or B, fyk 500, L/400: slab controls both forms accept.
template <class Form = calc::LostFormworkSlabControls> Form deck08C25H150TwoSpans3mR60() {
    Form form;
    form.cboEspesorXapa = 0;
    form.cboFyap = 1;
    form.cboFck = 0;
    form.optDoble = true;
    form.cboH = 3;
    form.txtLlum = "3";
    form.txtPAV = "1";
    form.cboFoc = 1;
    form.optAB = true;
    form.cboFyk = 1;
    form.txtDeform = "400";
    return form;
}

// 1 mm sheet of 280 N/mm², C25, 140 mm, one span typed as `span`, floor finish 1 kN/m², R30,
// category C or D, fyk 400, L/350.
template <class Form> Form deck10C25H140OneSpanR30(const char* span) {
    Form form = deck08C25H150TwoSpans3mR60<Form>();
    form.cboEspesorXapa = 2;
    form.optDoble = false;
    form.optSimple = true;
    form.cboH = 2;
    form.txtLlum = span;
    form.cboFoc = 0;
    form.optAB = false;
    form.optCD = true;
    form.cboFyk = 0;
    form.txtDeform = "350";
    return form;
}

// 0.9 mm sheet of 300 N/mm², C30, 170 mm, three spans typed as `span`, floor finish typed as
// `finish` (1.5 kN/m²), R120, category E, fyk 500, L/500.
template <class Form> Form deck09C30H170ThreeSpansR120(const char* span, const char* finish) {
    Form form = deck08C25H150TwoSpans3mR60<Form>();
    form.cboEspesorXapa = 1;
    form.cboFyap = 2;
    form.cboFck = 1;
    form.optDoble = false;
    form.optTriple = true;
    form.cboH = 5;
    form.txtLlum = span;
    form.txtPAV = finish;
    form.cboFoc = 3;
    form.optAB = false;
    form.optE = true;
    form.txtDeform = "500";
    return form;
}

// deck08C25H150TwoSpans3mR60 with an imposed load of 3 kN/m²; the sheet is propped.
inline calc::LostFormworkForm deck08C25H150TwoSpans3mR60Q3() {
    calc::LostFormworkForm form = deck08C25H150TwoSpans3mR60<calc::LostFormworkForm>();
    form.txtQmax = "3";
    return form;
}

// deck10C25H140OneSpanR30 over 2.5 m with an imposed load of 5 kN/m²; the sheet needs no prop.
inline calc::LostFormworkForm deck10C25H140OneSpan2m5R30Q5() {
    calc::LostFormworkForm form = deck10C25H140OneSpanR30<calc::LostFormworkForm>("2.5");
    form.txtQmax = "5";
    return form;
}

// deck09C30H170ThreeSpansR120 over 3.5 m with an imposed load of 4 kN/m²; fire sets the bottom
// bar.
inline calc::LostFormworkForm deck09C30H170ThreeSpans3m5R120Q4() {
    calc::LostFormworkForm form = deck09C30H170ThreeSpansR120<calc::LostFormworkForm>("3.5", "1.5");
    form.txtQmax = "4";
    return form;
}

// deck08C25H150TwoSpans3mR60 with a 10 mm bar per rib and 300 mm²/m over the supports; the
// sheet is propped and vertical shear governs.
inline calc::MaximumLoadForm deck08C25H150TwoSpans3mR60Bar10Aneg300() {
    calc::MaximumLoadForm form = deck08C25H150TwoSpans3mR60<calc::MaximumLoadForm>();
    form.txtFipos = "10";
    form.txtAneg = "300";
    return form;
}

// deck10C25H140OneSpanR30 over 2,5 m with an 8 mm bar and 200 mm²/m: the positive moment
// governs.
inline calc::MaximumLoadForm deck10C25H140OneSpan2m5R30Bar8Aneg200() {
    calc::MaximumLoadForm form = deck10C25H140OneSpanR30<calc::MaximumLoadForm>("2,5");
    form.txtFipos = "8";
    form.txtAneg = "200";
    return form;
}

// The 0.8 mm sheet of deck08C25H150TwoSpans3mR60 at 120 mm over one span of 1,5 m, with a 12 mm
// bar and 150 mm²/m: the shear of the bar governs.
inline calc::MaximumLoadForm deck08C25H120OneSpan1m5R60Bar12Aneg150() {
    calc::MaximumLoadForm form = deck08C25H150TwoSpans3mR60Bar10Aneg300();
    form.optDoble = false;
    form.optSimple = true;
    form.cboH = 0;
    form.txtLlum = "1,5";
    form.txtFipos = "12";
    form.txtAneg = "150";
    return form;
}

// deck09C30H170ThreeSpansR120 over 4 m with a 12 mm bar and 400 mm²/m: fire raises the bar to
// 14 mm.
inline calc::MaximumLoadForm deck09C30H170ThreeSpans4mR120Bar12Aneg400() {
    calc::MaximumLoadForm form = deck09C30H170ThreeSpansR120<calc::MaximumLoadForm>("4", "1,5");
    form.txtFipos = "12";
    form.txtAneg = "400";
    return form;
}

} // namespace korvent::testing
