#pragma once

#include "calc/lost_formwork_common.h"
#include "engine/design_state.h"
#include "engine/messages.h"
#include "reports/report.h"

// The detailed calculation report of the maximum load on lost formwork (ENCOFRADO PERDIDO,
// CÁLCULO SOBRECARGA MÁXIMA).
namespace korvent::reports {

// Writes the report from the design state the maximum-load calculation left and what it
// returned (the captions of its result form, control name -> caption, and the second moments,
// shear resistance and admissible deflection it found): header and safety factors, the slab
// entered with the reinforcement placed, the final results, static properties, the sheet as
// formwork, the four load limits with the maximum load, the ribs at that load (with the
// reinforcement it needs) and the fire design, with the bar diameters chosen again from the
// areas printed. The report has no pictures and no
// line break after its last line. Every call builds it from the start; a bar thicker than 32 mm
// shows its message through `messages`.
Report writeMaximumLoadReport(const DesignState& state, const calc::LostFormworkResult& result,
                              Messages& messages);

} // namespace korvent::reports
