/*
 * Shrinks a table's font in half-point steps until every cell's text fits its column, and stops at
 * 6 pt whether or not the text fits.
 */
#include "ui/widgets/grid_type.h"

#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QTableWidget>

namespace korvent::ui {

void fitGridType(QTableWidget& table, const QFont& start) {
    // The grid line takes one pixel of the column, the text margins one more than the focus frame.
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const auto fits = [&table, margin](const QFont& type) {
        const QFontMetrics metrics(type);
        for (int r = 0; r < table.rowCount(); ++r) {
            for (int c = 0; c < table.columnCount(); ++c) {
                const QTableWidgetItem* item = table.item(r, c);
                // Cells without an item count as fitting. A column 80 pixels wide with a margin of
                // 3 leaves 73 pixels for text.
                if (item != nullptr && metrics.horizontalAdvance(item->text()) >
                                           table.columnWidth(c) - 1 - 2 * margin) {
                    return false;
                }
            }
        }
        return true;
    };
    QFont type = start;
    // Starting from 9 pt, it tries 9, 8.5, 8 and so on, and keeps 6 pt even if text still
    // overflows.
    while (!fits(type) && type.pointSizeF() > 6.0) {
        type.setPointSizeF(type.pointSizeF() - 0.5);
    }
    table.setFont(type);
}

} // namespace korvent::ui
