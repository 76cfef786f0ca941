#include "art/deck_section.h"
#include "art/drafting.h"
#include "art/pictures.h"

#include <QPainterPath>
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

void drawTitlePage(QPainter& p, QSize size) {
    const qreal w = size.width();
    p.setPen(QPen(colour::heading, 2.0));
    p.drawRect(QRectF(8.0, 8.0, w - 16.0, size.height() - 16.0));
    centredTitle(p, w / 2.0, 34.0, QStringLiteral("VALDORA KORVENT"), 40, colour::heading);
    centredTitle(p, w / 2.0, 88.0, QStringLiteral("FORJADO COLABORANTE SOBRE CHAPA KORVENT"), 15,
                 colour::dimension);

    const SectionView view{QPointF(66.0, 306.0), 0.85};
    const double H = 140.0;
    reinforcedSlab(p, view, H, 3);
    const double ribLeft = deck::ribCentre(0) - deck::ribBottomHalf;
    dimensionY(p, view.at(0.0, H), view.at(ribLeft, 0.0), view.origin.x() - 34.0,
               QStringLiteral("H"), 13);
    dimensionY(p, view.at(0.0, deck::ribDepth), view.at(ribLeft, 0.0), view.origin.x() - 12.0,
               QStringLiteral("60"), 12);
    dimensionX(p, view.at(deck::ribCentre(0), 0.0), view.at(deck::ribCentre(1), 0.0),
               view.origin.y() + 16.0, QStringLiteral("202"), 12);

    centredTitle(p, w / 2.0, 360.0, QStringLiteral("Chapa de 0,8 · 0,9 · 1 · 1,2 mm"), 14,
                 colour::ink, false);
    centredTitle(p, w / 2.0, 392.0,
                 QStringLiteral("prEN 1994-1-1:2003 · Draft prEN 1994-1-2:2003 · "
                                "UNE ENV 1993-1-3:1996 · prEN 1992-1-1:2002"),
                 11, colour::dimension, false);
    centredTitle(p, w / 2.0, 424.0, QStringLiteral("PROGRAMA DE CÁLCULO"), 13, colour::heading);
}

void drawLaboratoryTest(QPainter& p, QSize size) {
    const qreal w = size.width();
    centredTitle(p, w / 2.0, 10.0, QStringLiteral("ENSAYO DE LOSA MIXTA: PARÁMETROS m Y k"), 16,
                 colour::heading);

    // Elevation of the specimen under two line loads from a spreader beam and a jack.
    const qreal x0 = 60.0;
    const qreal x1 = 420.0;
    const qreal slabTop = 210.0;
    const qreal slabBottom = 236.0;
    const qreal quarter = (x1 - x0) / 4.0;
    p.save();
    p.setPen(QPen(colour::ink, 2.0));
    p.drawLine(QPointF(x0 - 30.0, 60.0), QPointF(x1 + 30.0, 60.0));
    p.drawLine(QPointF(x0 - 22.0, 60.0), QPointF(x0 - 22.0, slabBottom + 34.0));
    p.drawLine(QPointF(x1 + 22.0, 60.0), QPointF(x1 + 22.0, slabBottom + 34.0));
    p.setPen(QPen(colour::ink, 1.0));
    p.setBrush(QColor(200, 205, 215));
    const qreal middle = (x0 + x1) / 2.0;
    p.drawRect(QRectF(middle - 16.0, 62.0, 32.0, 44.0));
    p.drawRect(QRectF(middle - 5.0, 106.0, 10.0, 40.0));
    p.drawRect(QRectF(x0 + quarter - 10.0, 146.0, x1 - x0 - 2.0 * quarter + 20.0, 14.0));
    p.setBrush(colour::concrete);
    p.drawRect(QRectF(QPointF(x0 - 14.0, slabTop), QPointF(x1 + 14.0, slabBottom)));
    p.setPen(QPen(colour::steel, 2.0));
    p.drawLine(QPointF(x0 - 14.0, slabBottom), QPointF(x1 + 14.0, slabBottom));
    p.setPen(QPen(colour::load, 1.8));
    for (const qreal x : {x0 + quarter, x1 - quarter}) {
        arrow(p, QPointF(x, 160.0), QPointF(x, slabTop - 1.0), 8.0);
    }
    p.restore();
    support(p, QPointF(x0, slabBottom + 1.0), 9.0);
    support(p, QPointF(x1, slabBottom + 1.0), 9.0);
    p.setPen(colour::ink);
    p.setFont(typeface(12));
    label(p, QPointF(middle + 24.0, 84.0), QStringLiteral("gato hidráulico"),
          Qt::AlignLeft | Qt::AlignVCenter);
    p.setFont(typeface(11));
    label(p, QPointF(x0 + quarter - 16.0, 153.0), QStringLiteral("viga de reparto"),
          Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(colour::load);
    formulaLabel(p, QPointF(x0 + quarter - 8.0, 185.0), QStringLiteral("P/2"), 12,
                 Qt::AlignRight | Qt::AlignVCenter);
    formulaLabel(p, QPointF(x1 - quarter + 8.0, 185.0), QStringLiteral("P/2"), 12,
                 Qt::AlignLeft | Qt::AlignVCenter);
    dimensionX(p, QPointF(x0, slabBottom + 16.0), QPointF(x0 + quarter, slabBottom + 16.0),
               slabBottom + 40.0, QStringLiteral("L_s"), 12);
    dimensionX(p, QPointF(x1 - quarter, slabBottom + 16.0), QPointF(x1, slabBottom + 16.0),
               slabBottom + 40.0, QStringLiteral("L_s"), 12);
    dimensionX(p, QPointF(x0, slabBottom + 16.0), QPointF(x1, slabBottom + 16.0), slabBottom + 74.0,
               QStringLiteral("L"), 12);

    // The m-k diagram: shear at failure against the shear span, a straight line through the
    // results of the tests.
    const QRectF plot(490.0, 70.0, 180.0, 200.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::ink, 1.2));
    arrow(p, plot.bottomLeft(), plot.topLeft() + QPointF(0.0, -8.0));
    arrow(p, plot.bottomLeft(), plot.bottomRight() + QPointF(8.0, 0.0));
    const qreal k = 40.0;
    const qreal m = 0.62;
    p.setPen(QPen(colour::steel, 1.6));
    p.drawLine(plot.bottomLeft() + QPointF(0.0, -k),
               plot.bottomLeft() + QPointF(plot.width(), -k - m * plot.width()));
    p.setPen(QPen(colour::bar, 1.2));
    p.setBrush(colour::paper);
    const std::array<QPointF, 6> tests{QPointF(30.0, 4.0),  QPointF(38.0, -3.0),
                                       QPointF(150.0, 5.0), QPointF(158.0, -4.0),
                                       QPointF(95.0, 3.0),  QPointF(102.0, -2.0)};
    for (const QPointF& t : tests) {
        p.drawEllipse(plot.bottomLeft() + QPointF(t.x(), -k - m * t.x() + t.y()), 3.5, 3.5);
    }
    p.restore();
    p.setPen(colour::ink);
    formulaLabel(p, plot.topLeft() + QPointF(6.0, -8.0), QStringLiteral("V_t / (b · d_p)"), 12,
                 Qt::AlignLeft | Qt::AlignBottom);
    formulaLabel(p, plot.bottomRight() + QPointF(0.0, 8.0), QStringLiteral("A_p / (b · L_s)"), 12,
                 Qt::AlignRight | Qt::AlignTop);
    p.setPen(colour::steel);
    formulaLabel(p, plot.bottomLeft() + QPointF(6.0, -k + 6.0), QStringLiteral("k"), 13,
                 Qt::AlignLeft | Qt::AlignTop, true);
    formulaLabel(p, plot.bottomLeft() + QPointF(120.0, -k - m * 120.0 - 8.0),
                 QStringLiteral("pendiente m"), 12, Qt::AlignRight | Qt::AlignBottom);

    p.setPen(colour::dimension);
    formulaLabel(p, QPointF(w / 2.0, size.height() - 26.0),
                 QStringLiteral("V_{L.Rd} = b · d_p · (m · A_p / (b · L_s) + k) / γ_{Vs}"), 14,
                 Qt::AlignHCenter | Qt::AlignBottom);
}

void drawDeckProfile(QPainter& p, QSize size) {
    centredTitle(p, size.width() / 2.0, 10.0, QStringLiteral("PERFIL KORVENT"), 16,
                 colour::heading);
    const SectionView view{QPointF(36.0, 140.0), 0.86};
    const double x1 = 3.0 * deck::pitch;
    drawSheet(p, view, 0.0, x1);
    const double c = deck::ribCentre(1);
    dimensionX(p, view.at(c + deck::ribTopHalf, deck::ribDepth),
               view.at(c + deck::ribTopHalf + deck::flangeWidth, deck::ribDepth),
               view.at(0.0, deck::ribDepth).y() - 16.0, QStringLiteral("142"));
    dimensionX(p, view.at(c - deck::ribTopHalf, deck::ribDepth),
               view.at(c + deck::ribTopHalf, deck::ribDepth),
               view.at(0.0, deck::ribDepth).y() - 16.0, QStringLiteral("60"));
    for (int k = 0; k < 2; ++k) {
        const double corner = deck::ribBottomHalf;
        dimensionX(p, view.at(deck::ribCentre(k) - corner, 0.0),
                   view.at(deck::ribCentre(k + 1) - corner, 0.0), view.origin.y() + 44.0,
                   QStringLiteral("202"));
    }
    dimensionX(p, view.at(c - deck::ribBottomHalf, 0.0), view.at(c + deck::ribBottomHalf, 0.0),
               view.origin.y() + 12.0, QStringLiteral("54"), 10);
    const double last = deck::ribCentre(2) + deck::ribBottomHalf;
    dimensionY(p, view.at(x1, deck::ribDepth), view.at(last, 0.0), view.at(x1, 0.0).x() + 14.0,
               QStringLiteral("60"));
    p.setPen(colour::ink);
    formulaLabel(p, QPointF(size.width() / 2.0, size.height() - 14.0),
                 QStringLiteral("t_p = 0,8 · 0,9 · 1 · 1,2 mm;   954,68 mm de chapa por 610 mm de "
                                "ancho útil"),
                 12, Qt::AlignHCenter | Qt::AlignBottom);
}

void drawSlabSketch(QPainter& p, QSize size) {
    const SectionView view{QPointF(44.0, 160.0), 0.7};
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
    note(H - 45.0, QStringLiteral("hormigón f_{ck}"));
    note(deck::ribDepth, QStringLiteral("chapa t_p, f_{yap}"));
    note(30.0, QStringLiteral("A_{pos}: 1 redondo por onda"));
    p.setPen(colour::heading);
    formulaLabel(p, QPointF(size.width() / 2.0, 8.0), QStringLiteral("LOSA MIXTA"), 13,
                 Qt::AlignHCenter | Qt::AlignTop, true);
}

void drawSafetyFactors(QPainter& p, QSize size, bool lostFormwork) {
    const qreal left = 12.0;
    qreal y = 10.0;
    const auto heading = [&](const QString& text) {
        p.setPen(colour::heading);
        formula(p, QPointF(left, y + 12.0), text, 12, true);
        y += 19.0;
    };
    const auto row = [&](const QString& a, const QString& b) {
        p.setPen(colour::ink);
        formula(p, QPointF(left + 10.0, y + 12.0), a, 12);
        if (!b.isEmpty()) {
            formula(p, QPointF(left + size.width() / 2.0, y + 12.0), b, 12);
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
            const double mass = 2.0 * area * 7850.0 / 1.0e6;
            const int cm = spacing / 10;
            row({QStringLiteral("ME %1 × %1  Ø %2-%2").arg(cm).arg(diameter),
                 QString::number(spacing), QString::number(diameter), QString::number(area, 'f', 0),
                 QString::number(mass, 'f', 2).replace(u'.', u',')},
                false);
        }
    }
}

} // namespace korvent::art
