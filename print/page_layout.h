#pragma once

#include <QPageLayout>
#include <QString>

class QPainter;
class QPagedPaintDevice;
class QRectF;

// What every printed page of the program shares: A4 paper with margins of 20 mm, the program's
// typeface and the footer that names the program, the calculation, the date and the page.
namespace korvent::print {

// Millimetres of white paper around the printed area.
inline constexpr double kMarginMillimetres = 20.0;

// A4 in `orientation` with margins of kMarginMillimetres on every side.
QPageLayout a4Layout(QPageLayout::Orientation orientation);

// The program's typeface, DejaVu Sans (Debian's fonts-dejavu-core), loaded once from its file so
// that a printed page looks the same on every machine; when the file is missing, the family the
// system gives for "DejaVu Sans". Needs a QGuiApplication.
QString typefaceFamily();

// The footer of every page.
struct PageFooter {
    QString calculation;  // the calculation as frmDecidir names it, e.g. "CASO PARTICULAR"
    QString date;         // e.g. "13/12/2026"
    QString project = {}; // the project's name and author, e.g. "Nave Ebro · Ana Ruiz"; or empty
};

// Today's date as the footer writes it, e.g. "13/12/2026".
QString todayText();

// "Página N de M".
QString pageNumberText(int page, int pages);

// Height, in the device's pixels, that the footer takes at the bottom of the printed area.
qreal footerHeight(const QPagedPaintDevice& device);

// Draws the footer of page `page` (from 1) of `pages` at the bottom of `printed`, the printed
// area of the page in the painter's coordinates: a thin rule, then "VALDORA KORVENT · " and the
// calculation (and " · " and the project, when there is one; shortened with "…" when it would
// reach the right end) at the left, the date and "Página N de M" at the right.
void drawFooter(QPainter& painter, const QRectF& printed, const PageFooter& footer, int page,
                int pages);

} // namespace korvent::print
