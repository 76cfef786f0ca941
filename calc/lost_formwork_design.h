#pragma once

#include "calc/lost_formwork_common.h"
#include "calc/outcome.h"
#include "engine/design_state.h"

#include <string>

// ENCOFRADO PERDIDO, CÁLCULO ARMADURAS: the reinforcement of a slab whose sheet is only lost
// formwork, designed as reinforced-concrete ribs for the imposed load and the admissible
// deflection ratio the user enters.
namespace korvent::calc {

// The controls of frmEncofratPerdut. Its numbers are read up to the first character that does
// not belong to a number written with the point.
struct LostFormworkForm : LostFormworkSlabControls {
    std::string txtQmax; // imposed load, kN/m² (unfactored)
};

// The calculation of the form's OK button: reads and checks the inputs, checks the sheet during
// construction, designs the top reinforcement over the supports (Aneg), the bottom
// reinforcement for bending and fire (Apos) with its bar per rib (FiposRC), checks the vertical
// shear and the deflection of the ribs, and fills the captions of frmResultEncofratPerdut. Every
// value is stored in the design state as it is found; a stop leaves what was stored.
LostFormworkResult calculateLostFormwork(const LostFormworkForm& form, DesignState& state);

} // namespace korvent::calc
