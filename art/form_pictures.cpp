#include "art/deck_section.h"
#include "art/drafting.h"
#include "art/pictures.h"
#include "engine/deck.h"

#include <array>
#include <cmath>

namespace korvent::art {

namespace {

void centredTitle(QPainter& p, qreal centre, qreal top, const QString& text, int pixelSize,
                  const QColor& colour, bool bold = true) {
    p.setPen(colour);
    p.setFont(typeface(pixelSize, bold));
    label(p, QPointF(centre, top), text, Qt::AlignHCenter | Qt::AlignTop);
}

// A slab of whole pitches with its top mesh and a bottom bar in every rib.
void reinforcedSlab(QPainter& p, const SectionView& view, double H, int pitches) {
    const double x1 = pitches * deck::pitch;
    drawSlabSection(p, view, 0.0, x1, H);
    drawTopMesh(p, view, 0.0, x1, H, colour::bar);
    for (int k = 0; k < pitches; ++k) {
        drawBar(p, view, deck::ribCentre(k), 30.0, 10.0, colour::bar);
    }
}

} // namespace

void drawDeckProfile(QPainter& p, QSize size) {
    p.setPen(colour::heading);
    formulaLabel(p, QPointF(size.width() / 2.0, 6.0), QStringLiteral("CHAPA KORVENT"), 13,
                 Qt::AlignHCenter | Qt::AlignTop, true);
    const SectionView view{QPointF(24.0, 104.0), 0.52};
    const double x1 = 3.0 * deck::pitch;
    drawSheet(p, view, 0.0, x1);
    const double c = deck::ribCentre(1);
    const qreal above = view.at(0.0, deck::ribDepth).y() - 14.0;
    dimensionX(p, view.at(c - deck::ribTopHalf, deck::ribDepth),
               view.at(c + deck::ribTopHalf, deck::ribDepth), above, QStringLiteral("60"), 10);
    dimensionX(p, view.at(c + deck::ribTopHalf, deck::ribDepth),
               view.at(c + deck::ribTopHalf + deck::flangeWidth, deck::ribDepth), above,
               QStringLiteral("142"), 10);
    dimensionX(p, view.at(c - deck::ribBottomHalf, 0.0), view.at(c + deck::ribBottomHalf, 0.0),
               view.origin.y() + 10.0, QStringLiteral("54"), 10);
    for (int k = 0; k < 2; ++k) {
        dimensionX(p, view.at(deck::ribCentre(k) - deck::ribBottomHalf, 0.0),
                   view.at(deck::ribCentre(k + 1) - deck::ribBottomHalf, 0.0),
                   view.origin.y() + 36.0, QStringLiteral("202"), 10);
    }
    dimensionY(p, view.at(x1, deck::ribDepth),
               view.at(deck::ribCentre(2) + deck::ribBottomHalf, 0.0), view.at(x1, 0.0).x() + 12.0,
               QStringLiteral("60"), 10);
    p.setPen(colour::ink);
    formulaLabel(p, QPointF(size.width() / 2.0, size.height() - 8.0),
                 QStringLiteral("t_p = 0,8 · 0,9 · 1 · 1,2 mm"), 11,
                 Qt::AlignHCenter | Qt::AlignBottom);
}

void drawSlabSketch(QPainter& p, QSize size) {
    const SectionView view{QPointF(40.0, 152.0), 0.56};
    const double H = 140.0;
    reinforcedSlab(p, view, H, 2);
    const QPointF top = view.at(0.0, H);
    const double x1 = 2.0 * deck::pitch;
    p.save();
    p.setPen(QPen(colour::ink, 1.0));
    p.setBrush(QBrush(QColor(150, 110, 70), Qt::Dense5Pattern));
    p.drawRect(QRectF(top + QPointF(0.0, -9.0), view.at(x1, H)));
    p.restore();
    const double ribLeft = deck::ribCentre(0) - deck::ribBottomHalf;
    dimensionY(p, view.at(0.0, H), view.at(ribLeft, 0.0), view.origin.x() - 16.0,
               QStringLiteral("H"), 12);

    const qreal column = view.at(x1, 0.0).x() + 18.0;
    p.setFont(typeface(11));
    p.setPen(colour::ink);
    const auto note = [&](double y, const QString& text) {
        const QPointF anchor(column, view.at(0.0, y).y());
        p.save();
        p.setPen(QPen(colour::faint, 0.8, Qt::DotLine));
        p.drawLine(view.at(x1, y), anchor + QPointF(-3.0, 0.0));
        p.restore();
        formulaLabel(p, anchor, text, 11, Qt::AlignLeft | Qt::AlignVCenter);
    };
    note(H + 6.0, QStringLiteral("pavimento"));
    note(H - deck::topBarAxis, QStringLiteral("A_{neg}, f_{yk}"));
    note(H - 48.0, QStringLiteral("hormigón f_{ck}"));
    note(deck::ribDepth, QStringLiteral("chapa t_p, f_{yap}"));
    note(30.0, QStringLiteral("A_{pos}: 1 redondo por onda"));
    p.setPen(colour::heading);
    formulaLabel(p, QPointF(size.width() / 2.0, 8.0), QStringLiteral("LOSA MIXTA"), 13,
                 Qt::AlignHCenter | Qt::AlignTop, true);
}

namespace {

// Pixels: the type of the table of safety factors.
constexpr int kFactorsType = 12;

// Draws the table of safety factors and returns the point of the baseline just after the last
// text of its last row.
QPointF drawFactorsTable(QPainter& p, QSize size, bool lostFormwork) {
    const qreal left = 12.0;
    qreal y = 10.0;
    QPointF end;
    const auto heading = [&](const QString& text) {
        p.setPen(colour::heading);
        formula(p, QPointF(left, y + 12.0), text, kFactorsType, true);
        y += 19.0;
    };
    const auto row = [&](const QString& a, const QString& b) {
        p.setPen(colour::ink);
        const QPointF first(left + 10.0, y + 12.0);
        end = first + QPointF(formula(p, first, a, kFactorsType), 0.0);
        if (!b.isEmpty()) {
            const QPointF second(left + size.width() / 2.0, y + 12.0);
            end = second + QPointF(formula(p, second, b, kFactorsType), 0.0);
        }
        y += 18.0;
    };
    heading(QStringLiteral("ELU"));
    row(QStringLiteral("Chapa: γ_{ap} = 1,1"), QStringLiteral("Acero: γ_s = 1,15"));
    row(QStringLiteral("Hormigón: γ_c = 1,5"), QString());
    row(QStringLiteral("Peso propio: γ_G = 1,35"), QStringLiteral("Sobrecarga: γ_Q = 1,5"));
    heading(QStringLiteral("ELS"));
    row(QStringLiteral("γ_G = γ_Q = 1,00"), QString());
    heading(QStringLiteral("FLECHAS MÁXIMAS"));
    row(QStringLiteral("Chapa: L/180 ó 20 mm"), QString());
    if (lostFormwork) {
        row(QStringLiteral("Losa: L/"), QString());
    } else {
        row(QStringLiteral("Losa: L/350 (L < 3,5 m)"), QStringLiteral("L/750 + 5 mm (L ≥ 3,5 m)"));
    }
    return end;
}

} // namespace

void drawSafetyFactors(QPainter& p, QSize size, bool lostFormwork) {
    drawFactorsTable(p, size, lostFormwork);
}

TextSpot deflectionRatioSpot(QSize size) {
    QImage scratch(size, QImage::Format_RGB32);
    QPainter p(&scratch);
    return {drawFactorsTable(p, size, true), kFactorsType};
}

void drawWeldedMeshes(QPainter& p, QSize size) {
    const qreal w = size.width();
    centredTitle(p, w / 2.0, 12.0, QStringLiteral("MALLAS ELECTROSOLDADAS ESTÁNDAR"), 20,
                 colour::heading);
    p.setPen(colour::dimension);
    formulaLabel(
        p, QPointF(w / 2.0, 44.0),
        QStringLiteral("Armadura de negativos: escoger una malla cuya sección por metro no "
                       "sea menor que A_{neg}"),
        13, Qt::AlignHCenter | Qt::AlignTop);

    // A corner of a mesh panel.
    const QRectF panel(40.0, 110.0, 220.0, 220.0);
    p.save();
    p.setPen(QPen(colour::bar, 2.0));
    for (int i = 0; i < 5; ++i) {
        const qreal offset = 20.0 + i * 48.0;
        p.drawLine(QPointF(panel.left() + offset, panel.top()),
                   QPointF(panel.left() + offset, panel.bottom()));
        p.drawLine(QPointF(panel.left(), panel.top() + offset),
                   QPointF(panel.right(), panel.top() + offset));
    }
    p.restore();
    dimensionX(p, QPointF(panel.left() + 20.0, panel.bottom()),
               QPointF(panel.left() + 68.0, panel.bottom()), panel.bottom() + 22.0,
               QStringLiteral("s"), 13);
    dimensionY(p, QPointF(panel.right(), panel.top() + 20.0),
               QPointF(panel.right(), panel.top() + 68.0), panel.right() + 18.0,
               QStringLiteral("s"), 13);
    p.setPen(colour::ink);
    formulaLabel(p, QPointF(panel.center().x(), panel.bottom() + 50.0),
                 QStringLiteral("ME s × s  Ø d-d"), 14, Qt::AlignHCenter | Qt::AlignTop, true);
    formulaLabel(p, QPointF(panel.center().x(), panel.bottom() + 74.0),
                 QStringLiteral("sección = π · d² / 4 · 1000 / s"), 12,
                 Qt::AlignHCenter | Qt::AlignTop);

    const qreal table = 330.0;
    const std::array<qreal, 5> columns{0.0, 190.0, 290.0, 390.0, 490.0};
    qreal y = 110.0;
    const auto row = [&](const std::array<QString, 5>& texts, bool bold) {
        p.setPen(bold ? colour::heading : colour::ink);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            formula(p, QPointF(table + columns[i], y + 15.0), texts[i], 14, bold);
        }
        y += 30.0;
        p.setPen(QPen(colour::faint, 1.0));
        p.drawLine(QPointF(table, y - 8.0), QPointF(w - 30.0, y - 8.0));
    };
    row({QStringLiteral("Designación"), QStringLiteral("s (mm)"), QStringLiteral("d (mm)"),
         QStringLiteral("mm²/m"), QStringLiteral("kg/m²")},
        true);
    for (const int spacing : {200, 150}) {
        for (const int diameter : {5, 6, 8, 10, 12}) {
            const double area = std::acos(-1.0) * diameter * diameter / 4.0 * 1000.0 / spacing;
            const double mass = 2.0 * area * kSteelDensity / 1.0e6;
            const int cm = spacing / 10;
            row({QStringLiteral("ME %1 × %1  Ø %2-%2").arg(cm).arg(diameter),
                 QString::number(spacing), QString::number(diameter), QString::number(area, 'f', 0),
                 QString::number(mass, 'f', 2).replace(u'.', u',')},
                false);
        }
    }
}

} // namespace korvent::art
