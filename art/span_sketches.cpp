#include "art/drafting.h"
#include "art/pictures.h"

namespace korvent::art {

void drawSpanArrangement(QPainter& p, QSize size, int spans) {
    const qreal w = size.width();
    const qreal x0 = 26.0;
    const qreal x1 = w - 26.0;
    const qreal span = (x1 - x0) / spans;
    const qreal beam = 52.0;

    p.setPen(colour::heading);
    p.setFont(typeface(12, true));
    const QString caption = spans == 1   ? QStringLiteral("1 Tramo")
                            : spans == 2 ? QStringLiteral("2 Tramos Continuos")
                                         : QStringLiteral("3 o más Tramos Continuos");
    label(p, QPointF(w / 2.0, 3.0), caption, Qt::AlignHCenter | Qt::AlignTop);

    distributedLoad(p, x0, x1, 27.0, beam - 3.0, colour::load, 6 * spans + 1);
    p.setPen(colour::load);
    p.setFont(typeface(12, true));
    label(p, QPointF(x0 - 6.0, 27.0), QStringLiteral("q"), Qt::AlignRight | Qt::AlignVCenter);

    p.setPen(QPen(colour::ink, 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x0 - 4.0, beam), QPointF(x1 + 4.0, beam));
    for (int i = 0; i <= spans; ++i) {
        support(p, QPointF(x0 + i * span, beam + 1.5), 9.0);
    }
    for (int i = 0; i < spans; ++i) {
        dimensionX(p, QPointF(x0 + i * span, beam + 16.0),
                   QPointF(x0 + (i + 1) * span, beam + 16.0), beam + 34.0, QStringLiteral("L"), 12);
    }
}

} // namespace korvent::art
