#pragma once

#include "ui/shell/navigator.h"

namespace korvent::ui {

// The shell's own forms: the splash sequence and the chooser of the calculation.
FormRegistry shellForms();

// Every form of the program: the shell's and those of each calculation.
FormRegistry programForms();

} // namespace korvent::ui
