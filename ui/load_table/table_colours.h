#pragma once

#include "ui/widgets/colours.h"

class QWidget;

// The colours of the four tables and their chart.
namespace korvent::ui {

inline const QColor kTableBackground = bgrColour(0x00FFC0C0);
inline const QColor kTableButtons = bgrColour(0x00FF8080);

// Fills `window` with the tables' background and gives its buttons their colour.
void fillTableColours(QWidget& window);

} // namespace korvent::ui
