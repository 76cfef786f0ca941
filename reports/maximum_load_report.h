#pragma once

#include "engine/design_state.h"
#include "engine/messages.h"
#include "reports/report.h"

#include <map>
#include <string>

// The detailed calculation report of the maximum load on lost formwork (ENCOFRADO PERDIDO,
// CÁLCULO SOBRECARGA MÁXIMA).
namespace korvent::reports {

// Writes the report from the design state the maximum-load calculation left and the captions
// of its result form (control name -> caption, as the calculation returned them): header and
// safety factors, the slab entered with the reinforcement placed, the final results, static
// properties, the sheet as formwork, the four load limits with the maximum load, the ribs at
// that load (with the reinforcement it needs) and the fire design, with the shear resistance,
// the second moments and the bar diameters computed again. The report has no pictures and no
// line break after its last line. Every call builds it from the start; a bar thicker than 32 mm
// shows its message through `messages`.
Report WriteMaximumLoadReport(const DesignState& state,
                              const std::map<std::string, std::string>& captions,
                              Messages& messages);

} // namespace korvent::reports
