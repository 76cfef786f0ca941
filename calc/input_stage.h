#pragma once

#include "calc/outcome.h"
#include "engine/design_state.h"

#include <string>

// The input steps the composite-slab forms share. Each step reads one control, stores what it
// maps to the moment it is read, and on a failing rule records the message and the stop in the
// outcome and returns false, so a calculation reads `if (!step(...)) return`.
namespace korvent::calc {

// Records the message and the stop; always false.
bool stopAt(Outcome& out, std::string message, Stop stop);

bool readSheet(int cboEspesorXapa, Variables& v, Outcome& out);
bool readSheetSteel(int cboFyap, Variables& v, Outcome& out);
bool readConcrete(int cboFck, Variables& v, Outcome& out);
// The first selected option of Simple, Doble, Triple wins.
bool readSpans(bool optSimple, bool optDoble, bool optTriple, Variables& v, Outcome& out);
// txtLlum: the span, m, refused when it reads 0.
bool readSpan(const std::string& txtLlum, Variables& v, Outcome& out);
bool readFireClass(int cboFoc, Variables& v, Outcome& out);
// The first selected option of AB, CD, E wins: stores Categoria and gives its psi1.
bool readCategory(bool optAB, bool optCD, bool optE, Variables& v, float& Psi1, Outcome& out);
// Insulation criterion (Draft prEN 1994-1-2:2003, Annex B): the slab must insulate for its fire
// class Foc; then Heff = H - 60 mm.
bool checkInsulation(Variables& v, Outcome& out);
bool readReinforcementSteel(int cboFyk, Variables& v, Outcome& out);
// txtM and txtK: the shear-bond parameters, refused when they read 0.
bool readShearBond(const std::string& txtM, const std::string& txtK, Variables& v, Outcome& out);

} // namespace korvent::calc
