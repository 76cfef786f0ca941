/*
 * Gives every printed page its shared layout: A4 paper with fixed margins, a typeface loaded from
 * its file once per process, and a footer of one line under a grey rule. footerHeight and
 * drawFooter must agree. A page reserves footerHeight at the bottom of its printed area, and
 * drawFooter draws its text in the last line of that area and its rule half a line above. The rest
 * of the reserved height is the gap above the rule.
 */
#include "print/page_layout.h"

#include <QDate>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>

namespace korvent::print {
namespace {

// Where Debian's fonts-dejavu-core puts the typeface.
constexpr const char* kDejaVuSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Points: the footer's type, and the gap between the page's content and the footer's rule.
constexpr qreal kFooterPoints = 7.5;
constexpr qreal kFooterGapPoints = 8.0;

QFont footerFont() {
    QFont font(typefaceFamily());
    font.setPointSizeF(kFooterPoints);
    // No shaping keeps the footer's simple text quick to lay out.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

qreal pointsToPixels(qreal points, const QPagedPaintDevice& device) {
    // 72 points to the inch: at 1200 dpi the 8 pt gap is 8 × 1200 / 72 ≈ 133.3 pixels.
    return points * device.logicalDpiY() / 72.0;
}

} // namespace

QPageLayout a4Layout(QPageLayout::Orientation orientation) {
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres);
    return QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Millimeter);
}

QString typefaceFamily() {
    // The static makes the file load once. addApplicationFont gives a negative id when the file
    // cannot be loaded, and the family name is then used as it stands.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kDejaVuSansFile));
        const QStringList families =
            id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.front();
    }();
    return family;
}

QString todayText() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString pageNumberText(int page, int pages) {
    return QStringLiteral("Página %1 de %2").arg(page).arg(pages);
}

qreal footerHeight(const QPagedPaintDevice& device) {
    const QFont font = footerFont();
    const QFontMetricsF metrics(font, &device);
    // One and a half lines reach from the page's bottom up to the rule, and the gap sits above it.
    return pointsToPixels(kFooterGapPoints, device) + metrics.height() * 1.5;
}

void drawFooter(QPainter& painter, const QRectF& printed, const PageFooter& footer, int page,
                int pages) {
    // Saving and restoring leaves the caller's font and pen unchanged for the next page.
    painter.save();
    const QFont font = footerFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const QRectF line(printed.left(), printed.bottom() - metrics.height(), printed.width(),
                      metrics.height());
    QPen rule(Qt::gray);
    rule.setWidthF(metrics.height() / 20.0);
    painter.setPen(rule);
    const qreal ruleY = line.top() - metrics.height() / 2.0;
    painter.drawLine(QPointF(printed.left(), ruleY), QPointF(printed.right(), ruleY));
    painter.setPen(Qt::black);
    const QString right = footer.date + QStringLiteral(" · ") + pageNumberText(page, pages);
    QString left = QStringLiteral("VALDORA KORVENT · ") + footer.calculation;
    if (!footer.project.isEmpty()) {
        left += QStringLiteral(" · ") + footer.project;
    }
    // The width of two capital Ms keeps the ends apart.
    const qreal room = line.width() - metrics.horizontalAdvance(right) -
                       metrics.horizontalAdvance(QStringLiteral("MM"));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(left, Qt::ElideRight, room));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, right);
    painter.restore();
}

} // namespace korvent::print
