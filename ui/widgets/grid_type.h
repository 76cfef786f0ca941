#pragma once

class QFont;
class QTableWidget;

namespace korvent::ui {

// Gives the grid the largest type, from `start` down to 6 pt in half points, at which every cell
// text fits its column on one line, the margins of a cell included.
void fitGridType(QTableWidget& table, const QFont& start);

} // namespace korvent::ui
