#pragma once

#include "calc/lost_formwork_common.h"
#include "engine/design_state.h"
#include "engine/messages.h"
#include "reports/report_text.h"

#include <map>
#include <string>
#include <string_view>

// The blocks that the reports of the two lost-formwork calculations (the reinforcement design
// and the maximum load) write alike. The sheet is only permanent formwork and the slab a row of
// reinforced-concrete ribs at 202 mm pitch.
namespace korvent::reports {

// A lost-formwork report under construction: the design state, the captions of the result form
// and the figures of the calculation it is written from, and where the bar diameters show their
// message.
struct LostFormworkWriter {
    const DesignState& state;
    const std::map<std::string, std::string>& captions;
    const calc::RibFigures& figures;
    Messages& messages;
    ReportText out;
};

// The title line, the standards followed, the partial safety factors and the admissible
// deflections of the sheet and of the ribs (L/RatioFlecha), then two empty lines.
void writeLostFormworkHeader(LostFormworkWriter& w, std::string_view title);

// The slab the user entered, from "PARÁMETROS DEL FORJADO:" to the floor finish.
void writeLostFormworkParameters(LostFormworkWriter& w);

// The results as the result form shows them, the imposed load under `loadLabel`, then two
// empty lines.
void writeLostFormworkPerformance(LostFormworkWriter& w, std::string_view loadLabel);

// Static properties of the sheet (UNE ENV 1993-1-3:1996) and of the slab with its bars
// (prEN 1992-1-1:2002, 7.4.3), and the sheet as formwork under the wet concrete
// (prEN 1994-1-1:2003, 9.3 to 9.6), each block closed by an empty line.
void writeLostFormworkStatics(LostFormworkWriter& w);

// The heading of the ribs' checks, under the report's own `title`, and of their ultimate limit
// state (prEN 1992-1-1:2002, 3.1.7(3) and Section 6), each followed by an empty line.
void writeRibHeading(LostFormworkWriter& w, std::string_view title);

// The reinforcement a report shows under the rib moments: the bottom area (mm²/m) with the
// label of its bar, and the top area (mm²/m).
struct RibReinforcementShown {
    double Apos;
    std::string_view barLabel;
    double Aneg;
};

// The ribs at the ultimate limit state, sagging and hogging sections and vertical shear
// (UNE-ENV 1994-1-1:1992, 7.6.1.5), and at the serviceability limit state (prEN 1992-1-1:2002,
// Section 7), then an empty line.
void writeRibChecks(LostFormworkWriter& w, const RibReinforcementShown& shown);

// Fire design on lost formwork (Draft prEN 1994-1-2:2003, 4.3.1, 4.3.2 and Annex B): for R30
// the bar below 400 °C with its full strength fyk and no added reinforcement, otherwise the bar
// temperature and strength, the resisting moments (with the hogging section for continuous
// slabs) and the bottom reinforcement fire needs. The last line is not ended.
void writeLostFormworkFire(LostFormworkWriter& w);

} // namespace korvent::reports
