#pragma once

class QMenu;
class QWidget;

namespace korvent::ui {

class Navigator;

// The frame's menu "Cálculo": "Buscar la losa más económica…" (mnuOptimo) shows the search form
// from any screen, without a choice on the chooser.
QMenu* calculationMenu(Navigator& navigator, QWidget& frame);

} // namespace korvent::ui
