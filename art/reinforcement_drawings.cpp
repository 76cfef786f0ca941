#include "art/deck_section.h"
#include "art/drafting.h"
#include "art/pictures.h"

namespace korvent::art {

namespace {

// The depth of slab and the bar drawn in the sketches; the pictures hold for every depth.
constexpr double drawnDepth = 130.0;
constexpr double drawnBar = 10.0;

int fireResistanceOf(int u3) {
    switch (u3) {
    case 30:
        return 60;
    case 50:
        return 90;
    case 60:
        return 120;
    default:
        return 30;
    }
}

// Legend lines beside a section: a symbol, then the text.
class Legend {
public:
    Legend(QPainter& p, QPointF topLeft) : p_(p), x_(topLeft.x()), y_(topLeft.y()) {}

    void title(const QString& text, const QColor& colour) {
        p_.setPen(colour);
        p_.setFont(typeface(11, true));
        label(p_, QPointF(x_, y_), text, Qt::AlignLeft | Qt::AlignTop);
        y_ += 19.0;
    }

    void line(const QString& markup, const QColor& colour, const QColor& symbol = QColor()) {
        if (symbol.isValid()) {
            p_.save();
            p_.setRenderHint(QPainter::Antialiasing);
            p_.setPen(QPen(symbol.darker(140), 1.0));
            p_.setBrush(symbol);
            p_.drawEllipse(QPointF(x_ + 4.0, y_ + 7.0), 3.5, 3.5);
            p_.restore();
        }
        p_.setPen(colour);
        formula(p_, QPointF(x_ + 12.0, y_ + 11.0), markup, 11);
        y_ += 16.0;
    }

private:
    QPainter& p_;
    qreal x_;
    qreal y_;
};

// The section of the two reinforcement drawings: two rib pitches of a slab, with the depth, the
// rib depth and the pitch dimensioned.
SectionView reinforcementSection(QPainter& p) {
    const SectionView view{QPointF(62.0, 100.0), 0.64};
    const double x1 = 2.0 * deck::pitch;
    drawSlabSection(p, view, 0.0, x1, drawnDepth);
    const double ribLeft = deck::ribCentre(0) - deck::ribBottomHalf;
    dimensionY(p, view.at(0.0, drawnDepth), view.at(ribLeft, 0.0), view.origin.x() - 38.0,
               QStringLiteral("H"));
    dimensionY(p, view.at(0.0, deck::ribDepth), view.at(ribLeft, 0.0), view.origin.x() - 12.0,
               QStringLiteral("60"));
    dimensionX(p, view.at(deck::ribCentre(0), 0.0), view.at(deck::ribCentre(1), 0.0),
               view.origin.y() + 14.0, QStringLiteral("202"));
    return view;
}

void drawBottomBars(QPainter& p, const SectionView& view, int u3, const QColor& colour) {
    for (int k = 0; k < 2; ++k) {
        drawBar(p, view, deck::ribCentre(k), u3, drawnBar, colour);
    }
}

} // namespace

void drawNegativeReinforcement(QPainter& p, QSize size, int u3) {
    const SectionView view = reinforcementSection(p);
    const double x1 = 2.0 * deck::pitch;
    if (u3 > 0) {
        drawBottomBars(p, view, u3, colour::faint);
    }
    drawTopMesh(p, view, 0.0, x1, drawnDepth, colour::bar);
    const double axis = drawnDepth - deck::topBarAxis;
    dimensionY(p, view.at(x1, drawnDepth), view.at(x1 - 20.0, axis), view.at(x1, 0.0).x() + 12.0,
               QStringLiteral("20"));

    Legend legend(p, QPointF(size.width() - 190.0, 10.0));
    legend.title(QStringLiteral("ARMADURA DE NEGATIVOS"), colour::bar);
    legend.line(QStringLiteral("Malla en toda la losa"), colour::ink, colour::bar);
    legend.line(QStringLiteral("Recubrimiento de 20 mm"), colour::ink);
    if (u3 > 0) {
        legend.line(QStringLiteral("Positivos: u_3 = %1 mm").arg(u3), colour::dimension,
                    colour::faint);
    } else {
        legend.line(QStringLiteral("R30: sin positivos"), colour::dimension);
    }
}

void drawPositiveReinforcement(QPainter& p, QSize size, int u3) {
    const SectionView view = reinforcementSection(p);
    const double x1 = 2.0 * deck::pitch;
    drawTopMesh(p, view, 0.0, x1, drawnDepth, colour::faint);

    Legend legend(p, QPointF(size.width() - 190.0, 10.0));
    legend.title(QStringLiteral("ARMADURA DE POSITIVOS"), colour::bar);
    if (u3 > 0) {
        drawBottomBars(p, view, u3, colour::bar);
        const double ribRight = deck::ribCentre(1) + deck::ribBottomHalf;
        dimensionY(p, view.at(deck::ribCentre(1), u3), view.at(ribRight, 0.0),
                   view.at(x1, 0.0).x() + 12.0, QStringLiteral("u_3"));
        legend.line(QStringLiteral("1 redondo por onda"), colour::ink, colour::bar);
        legend.line(QStringLiteral("R%1:  u_3 = %2 mm").arg(fireResistanceOf(u3)).arg(u3),
                    colour::ink);
    } else {
        legend.line(QStringLiteral("R30: A_{pos} = 0"), colour::ink);
        legend.line(QStringLiteral("Sin armadura de positivos"), colour::ink);
    }
    legend.line(QStringLiteral("Negativos: malla superior"), colour::dimension, colour::faint);
}

void drawBarPosition(QPainter& p, QSize size, int fireResistance, int u3) {
    const SectionView view{QPointF(12.0, size.height() - 36.0), 0.9};
    const double centre = deck::ribCentre(0);
    drawSlabSection(p, view, 0.0, deck::pitch, 105.0, true);
    const double ribRight = centre + deck::ribBottomHalf;
    dimensionX(p, view.at(centre - deck::ribBottomHalf, 0.0), view.at(ribRight, 0.0),
               view.origin.y() + 12.0, QStringLiteral("54"), 10);

    const qreal column = view.at(deck::pitch, 0.0).x() + 16.0;
    p.setPen(colour::heading);
    p.setFont(typeface(16, true));
    label(p, QPointF(column, 10.0), QStringLiteral("R%1").arg(fireResistance),
          Qt::AlignLeft | Qt::AlignTop);
    p.setPen(colour::ink);
    p.setFont(typeface(11));
    if (u3 == 0) {
        label(p, QPointF(column, 40.0), QStringLiteral("Sin armadura\nde positivos"),
              Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    label(p, QPointF(column, 40.0), QStringLiteral("1 redondo\npor onda"),
          Qt::AlignLeft | Qt::AlignTop);
    drawBar(p, view, centre, u3, drawnBar, colour::bar);
    p.setPen(colour::ink);
    dimensionY(p, view.at(centre, u3), view.at(ribRight, 0.0), view.at(ribRight, 0.0).x() + 12.0,
               QStringLiteral("u_3 = %1 mm").arg(u3), 12);
}

} // namespace korvent::art
