#pragma once

#include "calc/single_case.h"
#include "engine/design_state.h"
#include "engine/messages.h"
#include "reports/report.h"

// The detailed calculation report of the single composite-slab case.
namespace korvent::reports {

// Writes the report from the design state the single-case calculation left and what it returned
// (the captions of its result form, control name -> caption, and the resistances and second
// moments it found): header and safety factors, slab parameters and final performance, static
// properties, the sheet as formwork, the composite-slab checks and, unless the slab is R30, the
// fire design; with up to seven pictures of the picture folder. Every call builds the report
// from the start. The bar diameters may show their message (a bar thicker than 32 mm) through
// `messages`.
Report writeSingleCaseReport(const DesignState& state, const calc::SingleCaseResult& result,
                             Messages& messages);

} // namespace korvent::reports
