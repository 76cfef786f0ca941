/*
 * Pixel-space drafting helpers on QPainter. Formula markup is split by runs into pieces at three
 * levels, and layOut walks them once either to draw (formula) or, with no painter, only to measure
 * (formulaWidth); formulaLabel measures first, then places the baseline by its alignment. Arrows,
 * dimensions, supports, break lines and load rows are built from plain lines and arrowHead, whose
 * fill takes the current pen's colour. label, arrow and breakLine use the caller's pen; the other
 * public drawers set their own and restore the painter after.
 */
#include "art/drafting.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <vector>

namespace korvent::art {

namespace {

// One piece of a formula: text on the baseline (0), lowered (-1) or raised (+1).
struct Run {
    QString text;
    int level = 0;
};

// Adjacent characters of one level join into one run: "M_{p.Rd}" gives "M" at 0 and "p.Rd" at -1,
// and "L^2" gives "L" at 0 and "2" at +1.
std::vector<Run> runs(const QString& markup) {
    std::vector<Run> result;
    const auto append = [&result](QChar c, int level) {
        if (result.empty() || result.back().level != level) {
            result.push_back({QString(), level});
        }
        result.back().text.append(c);
    };
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        // A _ or ^ at the very end is kept as plain text.
        if ((c != u'_' && c != u'^') || i + 1 == markup.size()) {
            append(c, 0);
            continue;
        }
        const int level = c == u'_' ? -1 : 1;
        if (markup[i + 1] != u'{') {
            append(markup[++i], level);
            continue;
        }
        // i += 2 skips the marker and the brace; the loop stops on the closing brace and the outer
        // ++i steps past it. With no closing brace the group takes the rest of the text.
        for (i += 2; i < markup.size() && markup[i] != u'}'; ++i) {
            append(markup[i], level);
        }
    }
    return result;
}

int runPixelSize(int pixelSize, int level) {
    // Lowered and raised text is 72 % of the size: 11 px gives lround(7.92) = 8 px.
    return level == 0 ? pixelSize : static_cast<int>(std::lround(pixelSize * 0.72));
}

qreal runOffset(int pixelSize, int level) {
    if (level < 0) {
        // Offsets scale with the full pixel size, y growing down: at 11 px a subscript sits 3.08
        // px lower and a superscript 4.62 px higher.
        return 0.28 * pixelSize;
    }
    return level > 0 ? -0.42 * pixelSize : 0.0;
}

qreal layOut(QPainter* p, QPointF baseline, const QString& markup, int pixelSize, bool bold) {
    qreal x = baseline.x();
    for (const Run& run : runs(markup)) {
        const QFont font = typeface(runPixelSize(pixelSize, run.level), bold);
        if (p != nullptr) {
            p->setFont(font);
            p->drawText(QPointF(x, baseline.y() + runOffset(pixelSize, run.level)), run.text);
        }
        // Each run advances by its width in its own font size, so the result is the whole
        // formula's width.
        x += QFontMetricsF(font).horizontalAdvance(run.text);
    }
    return x - baseline.x();
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, qreal size) {
    const QPointF d = tip - from;
    const qreal length = std::hypot(d.x(), d.y());
    if (length <= 0.0) {
        return;
    }
    // A triangle with its point at tip, its base size back along the line from `from`, and 0.35
    // size to each side of the line.
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF back = tip - u * size;
    const QPolygonF head{tip, back + n * (size * 0.35), back - n * (size * 0.35)};
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
    p.restore();
}

// Dimension line between two points of the line itself, arrows inside or, when the gap is too
// small for them, outside pointing in.
void dimensionLine(QPainter& p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    constexpr qreal head = 6.0;
    p.drawLine(a, b);
    // Arrows go inside from 15 px (2.5 heads) up; a shorter gap gets 10 px extensions beyond both
    // ends, with the heads on them pointing in.
    if (length >= 2.5 * head) {
        arrowHead(p, a, b, head);
        arrowHead(p, b, a, head);
        return;
    }
    const QPointF u = d / (length > 0.0 ? length : 1.0);
    p.drawLine(a - u * (head + 4.0), a);
    p.drawLine(b, b + u * (head + 4.0));
    arrowHead(p, a, a - u * head, head);
    arrowHead(p, b, b + u * head, head);
}

} // namespace

QFont typeface(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void label(QPainter& p, QPointF anchor, const QString& text, Qt::Alignment align) {
    // A 2000 px box around the anchor: align picks which of its edges or its middle sits on the
    // anchor and aligns the text inside the same way, so the text's own edge or middle lands
    // there; with no flag on an axis it is centred.
    constexpr qreal box = 2000.0;
    qreal x = anchor.x() - box / 2.0;
    if (align & Qt::AlignLeft) {
        x = anchor.x();
    } else if (align & Qt::AlignRight) {
        x = anchor.x() - box;
    }
    qreal y = anchor.y() - box / 2.0;
    if (align & Qt::AlignTop) {
        y = anchor.y();
    } else if (align & Qt::AlignBottom) {
        y = anchor.y() - box;
    }
    p.drawText(QRectF(x, y, box, box), static_cast<int>(align), text);
}

qreal formula(QPainter& p, QPointF baseline, const QString& markup, int pixelSize, bool bold) {
    p.save();
    const qreal width = layOut(&p, baseline, markup, pixelSize, bold);
    p.restore();
    return width;
}

qreal formulaWidth(const QString& markup, int pixelSize, bool bold) {
    return layOut(nullptr, QPointF(), markup, pixelSize, bold);
}

void formulaLabel(QPainter& p, QPointF anchor, const QString& markup, int pixelSize,
                  Qt::Alignment align, bool bold) {
    const QFontMetricsF metrics(typeface(pixelSize, bold));
    const qreal width = formulaWidth(markup, pixelSize, bold);
    qreal x = anchor.x() - width / 2.0;
    if (align & Qt::AlignLeft) {
        x = anchor.x();
    } else if (align & Qt::AlignRight) {
        x = anchor.x() - width;
    }
    // Centred: the baseline goes half of ascent minus descent below the anchor, so the middle of
    // the glyph box sits on it.
    qreal baseline = anchor.y() + (metrics.ascent() - metrics.descent()) / 2.0;
    if (align & Qt::AlignTop) {
        baseline = anchor.y() + metrics.ascent();
    } else if (align & Qt::AlignBottom) {
        baseline = anchor.y() - metrics.descent();
    }
    formula(p, QPointF(x, baseline), markup, pixelSize, bold);
}

void arrow(QPainter& p, QPointF from, QPointF to, qreal head) {
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    if (length <= 0.0) {
        return;
    }
    // The shaft stops 0.8 head short of the tip so it ends under the head instead of past its
    // point.
    p.drawLine(from, to - d / length * (head * 0.8));
    arrowHead(p, to, from, head);
}

void dimensionX(QPainter& p, QPointF a, QPointF b, qreal y, const QString& text, int pixelSize) {
    p.save();
    p.setPen(QPen(colour::dimension, 1.0));
    // Both extension lines run 3 px beyond the dimension line, on the side away from a.
    const qreal overshoot = y > a.y() ? 3.0 : -3.0;
    p.drawLine(QPointF(a.x(), a.y()), QPointF(a.x(), y + overshoot));
    p.drawLine(QPointF(b.x(), b.y()), QPointF(b.x(), y + overshoot));
    dimensionLine(p, QPointF(a.x(), y), QPointF(b.x(), y));
    // The label goes below only when the line is below both points; it keeps 2 px from the line
    // below, 1 px above.
    const bool below = y > a.y() && y > b.y();
    formulaLabel(p, QPointF((a.x() + b.x()) / 2.0, below ? y + 2.0 : y - 1.0), text, pixelSize,
                 Qt::AlignHCenter | (below ? Qt::AlignTop : Qt::AlignBottom));
    p.restore();
}

void dimensionY(QPainter& p, QPointF a, QPointF b, qreal x, const QString& text, int pixelSize) {
    p.save();
    p.setPen(QPen(colour::dimension, 1.0));
    const qreal overshoot = x > a.x() ? 3.0 : -3.0;
    p.drawLine(QPointF(a.x(), a.y()), QPointF(x + overshoot, a.y()));
    p.drawLine(QPointF(b.x(), b.y()), QPointF(x + overshoot, b.y()));
    dimensionLine(p, QPointF(x, a.y()), QPointF(x, b.y()));
    const bool left = x < a.x() && x < b.x();
    formulaLabel(p, QPointF(left ? x - 4.0 : x + 4.0, (a.y() + b.y()) / 2.0), text, pixelSize,
                 Qt::AlignVCenter | (left ? Qt::AlignRight : Qt::AlignLeft));
    p.restore();
}

void support(QPainter& p, QPointF tip, qreal size) {
    p.save();
    p.setPen(QPen(colour::ink, 1.2));
    p.setBrush(colour::paper);
    const qreal base = tip.y() + size;
    p.drawPolygon(
        QPolygonF{tip, QPointF(tip.x() - size * 0.7, base), QPointF(tip.x() + size * 0.7, base)});
    p.drawLine(QPointF(tip.x() - size, base), QPointF(tip.x() + size, base));
    p.setPen(QPen(colour::ink, 0.8));
    for (qreal x = tip.x() - size + 3.0; x <= tip.x() + size; x += 3.5) {
        p.drawLine(QPointF(x, base), QPointF(x - 3.0, base + 3.5));
    }
    p.restore();
}

void breakLine(QPainter& p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const QPointF u = d / std::hypot(d.x(), d.y());
    const QPointF n(-u.y() * 4.0, u.x() * 4.0);
    const QPointF m = (a + b) / 2.0;
    const QPointF step = u * 4.0;
    // The line overruns both ends by 3 px and has a Z in the middle, 8 px along and 4 px to each
    // side.
    p.drawPolyline(QPolygonF{a - u * 3.0, m - step, m - step * 0.5 + n, m + step * 0.5 - n,
                             m + step, b + u * 3.0});
}

void distributedLoad(QPainter& p, qreal x0, qreal x1, qreal top, qreal bottom, const QColor& colour,
                     int arrows) {
    p.save();
    p.setPen(QPen(colour, 1.2));
    p.drawLine(QPointF(x0, top), QPointF(x1, top));
    for (int i = 0; i < arrows; ++i) {
        // Evenly spaced from x0 to x1 inclusive: three arrows stand at x0, the middle and x1.
        const qreal x = x0 + (x1 - x0) * i / (arrows - 1);
        arrow(p, QPointF(x, top), QPointF(x, bottom), 5.0);
    }
    p.restore();
}

} // namespace korvent::art
