#pragma once

#include "calc/outcome.h"

class QWidget;

namespace korvent::ui {

// The clean-up of a calculation that ended at a message: boxes emptied or given a text, lists
// set to no choice, then the focus on the control at fault. Controls are found by name on `form`.
void applyStopToForm(QWidget& form, const calc::Stop& stop);

} // namespace korvent::ui
