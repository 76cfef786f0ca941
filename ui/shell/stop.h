#pragma once

#include "calc/outcome.h"

class QWidget;

namespace korvent::ui {

// The clean-up of a calculation that ended at a message: boxes emptied or given a text, lists
// set to no choice, then the focus on the control at fault. Controls are found by name on `form`.
void applyStopToForm(QWidget& form, const calc::Stop& stop);

// Shows the messages of a calculation in order; after a stop, cleans up `form` and puts the
// focus where the stop says. True when the calculation stopped.
bool showMessagesAndStop(QWidget& form, const calc::Outcome& outcome);

} // namespace korvent::ui
