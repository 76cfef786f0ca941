#pragma once

#include "calc/outcome.h"
#include "engine/catalogue.h"
#include "engine/composite_fire.h"
#include "engine/design_state.h"

#include <string>

// The single composite-slab case: the largest imposed load, the check that limits it, propping,
// the negative reinforcement and the bottom bars for fire.
namespace korvent::calc {

// What the user chose and typed on the single-case form, by control.
struct SingleCaseForm {
    int cboEspesorXapa = -1;
    int cboFyap = -1;
    int cboFck = -1;
    bool optSimple = false;
    bool optDoble = false;
    bool optTriple = false;
    int cboH = -1;        // list choice, -1 for a typed depth
    std::string cboHText; // the typed depth when there is no list choice
    std::string txtLlum;
    std::string txtPAV;
    int cboFoc = -1;
    bool optAB = false;
    bool optCD = false;
    bool optE = false;
    int cboFyk = -1;
    std::string txtM{kShearBondMText};
    std::string txtK{kShearBondKText};
};

struct SingleCaseResult {
    Outcome outcome;
    bool resultFormLoaded = false;  // the result form was loaded by this run
    bool centralRowVisible = false; // the central-span row of the result form, for this run
};

// The fire design procedures the calculation calls. No slab the form accepts leaves their
// quadratics without a real root, so the tests give others to reach the stops that follow.
struct FireDesign {
    decltype(&Funcions::NegatiusFoc) NegatiusFoc = &Funcions::NegatiusFoc;
    decltype(&Funcions::PositiusFoc) PositiusFoc = &Funcions::PositiusFoc;
};

// Runs the whole calculation on `state`, as the OK button of the form does.
SingleCaseResult CalculateSingleCase(const SingleCaseForm& form, DesignState& state,
                                     const FireDesign& fire = {});

// Messages of the fire design when its quadratics have no real root.
inline constexpr const char* kNoFireHoggingSolution =
    "NO hay solución para la Armadura de Negativos en situación de incendio: el momento supera "
    "la capacidad de la sección";
inline constexpr const char* kNoFireSaggingSolution =
    "NO hay solución para la Armadura de Positivos en situación de incendio: el momento supera "
    "la capacidad de la armadura";

} // namespace korvent::calc
