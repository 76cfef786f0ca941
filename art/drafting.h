#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

// Drafting tools shared by every picture: colours, type, labels with sub- and superscripts,
// arrows, dimension lines, supports and break lines. Coordinates are pixels.
namespace korvent::art {

namespace colour {
inline const QColor paper{255, 255, 255};
inline const QColor ink{25, 25, 25};
inline const QColor heading{0, 50, 120};
inline const QColor dimension{70, 70, 70};
inline const QColor faint{165, 165, 165};
inline const QColor steel{0, 80, 170};
inline const QColor concrete{226, 226, 219};
inline const QColor aggregate{160, 160, 150};
inline const QColor bar{200, 30, 30};
inline const QColor load{0, 120, 70};
inline const QColor fire{235, 110, 0};
} // namespace colour

// The typeface of every text, sized in pixels.
QFont typeface(int pixelSize, bool bold = false);

// Plain text placed by an anchor point; align tells which point of the text's box the anchor is
// (for example Qt::AlignHCenter | Qt::AlignBottom: the text stands centred on the anchor).
void label(QPainter& p, QPointF anchor, const QString& text, Qt::Alignment align);

// Text with lowered and raised parts: "_" lowers and "^" raises the next character or a group in
// braces ("M_{p.Rd}", "L^2"). Drawn from a point of its baseline; returns its width.
qreal formula(QPainter& p, QPointF baseline, const QString& markup, int pixelSize,
              bool bold = false);
qreal formulaWidth(const QString& markup, int pixelSize, bool bold = false);

// A formula placed by an anchor point, as label places plain text (one line).
void formulaLabel(QPainter& p, QPointF anchor, const QString& markup, int pixelSize,
                  Qt::Alignment align, bool bold = false);

// A line from one point to another with a filled head at the second.
void arrow(QPainter& p, QPointF from, QPointF to, qreal head = 6.0);

// Dimension of the horizontal distance between two points, drawn at height y with extension
// lines; the label (formula markup) stands above the line, or below it when the line lies below
// both points.
void dimensionX(QPainter& p, QPointF a, QPointF b, qreal y, const QString& text,
                int pixelSize = 11);

// Dimension of the vertical distance between two points, drawn at abscissa x with extension
// lines; the label (formula markup) stands left of the line when the line lies left of both
// points, else right.
void dimensionY(QPainter& p, QPointF a, QPointF b, qreal x, const QString& text,
                int pixelSize = 11);

// A support under a beam: a triangle whose tip is the given point, on a hatched base.
void support(QPainter& p, QPointF tip, qreal size = 10.0);

// A zigzag break line where a drawn part is cut off, from a to b.
void breakLine(QPainter& p, QPointF a, QPointF b);

// A row of load arrows over a length, with the line that joins their tails.
void distributedLoad(QPainter& p, qreal x0, qreal x1, qreal top, qreal bottom, const QColor& colour,
                     int arrows);

} // namespace korvent::art
