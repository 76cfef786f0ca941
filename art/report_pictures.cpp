#include "art/deck_section.h"
#include "art/drafting.h"
#include "art/pictures.h"

#include <QPainterPath>
#include <initializer_list>

namespace korvent::art {

namespace {

// Lines of formulas written down a page: headings, formulas with a note in a second column, and
// rows of a table.
class Page {
public:
    Page(QPainter& p, QPointF topLeft, qreal noteColumn)
        : p_(p), left_(topLeft.x()), y_(topLeft.y()), noteColumn_(noteColumn) {}

    void heading(const QString& markup) {
        p_.setPen(colour::heading);
        formula(p_, QPointF(left_, y_ + 13.0), markup, 12, true);
        y_ += 20.0;
    }

    void line(const QString& markup, const QString& note = QString()) {
        p_.setPen(colour::ink);
        formula(p_, QPointF(left_ + 10.0, y_ + 13.0), markup, 13);
        if (!note.isEmpty()) {
            p_.setPen(colour::dimension);
            formula(p_, QPointF(noteColumn_, y_ + 13.0), note, 11);
        }
        y_ += 20.0;
    }

    // One row of a table: each text starts at its column, an offset from the left margin.
    void row(std::initializer_list<QString> texts, std::initializer_list<qreal> columns,
             bool bold = false) {
        p_.setPen(bold ? colour::dimension : colour::ink);
        auto column = columns.begin();
        for (const QString& text : texts) {
            formula(p_, QPointF(left_ + 10.0 + *column++, y_ + 13.0), text, bold ? 11 : 12, bold);
        }
        y_ += bold ? 17.0 : 19.0;
    }

    void note(const QString& markup) {
        p_.setPen(colour::dimension);
        formula(p_, QPointF(left_ + 10.0, y_ + 12.0), markup, 11);
        y_ += 17.0;
    }

    void gap(qreal height) { y_ += height; }

private:
    QPainter& p_;
    qreal left_;
    qreal y_;
    qreal noteColumn_;
};

void title(QPainter& p, QPointF topLeft, const QString& text) {
    p.setPen(colour::heading);
    p.setFont(typeface(13, true));
    label(p, topLeft, text, Qt::AlignLeft | Qt::AlignTop);
}

// Bending moment of equal continuous spans under uniform load w, as a fraction of w·L², at the
// fraction xi of span i; sagging is positive.
double continuousMoment(int spans, int i, double xi) {
    const double support = spans == 2 ? -0.125 : spans == 3 ? -0.1 : 0.0;
    const double left = i == 0 ? 0.0 : support;
    const double right = i == spans - 1 ? 0.0 : support;
    return left * (1.0 - xi) + right * xi + 0.5 * xi * (1.0 - xi);
}

// A continuous beam on its supports with its bending moment drawn on the tension side: sagging
// below the beam, hogging above.
void momentDiagram(QPainter& p, qreal x0, qreal x1, qreal beam, int spans) {
    const qreal span = (x1 - x0) / spans;
    const qreal scale = 17.0 / 0.125;
    QPolygonF curve{QPointF(x0, beam)};
    for (int i = 0; i < spans; ++i) {
        for (int j = 0; j <= 24; ++j) {
            const double xi = j / 24.0;
            curve << QPointF(x0 + (i + xi) * span, beam + continuousMoment(spans, i, xi) * scale);
        }
    }
    curve << QPointF(x1, beam);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::steel, 1.2));
    p.setBrush(QColor(205, 222, 245));
    p.drawPolygon(curve);
    p.setPen(QPen(colour::ink, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x0 - 3.0, beam), QPointF(x1 + 3.0, beam));
    p.restore();
    for (int i = 0; i <= spans; ++i) {
        support(p, QPointF(x0 + i * span, beam + 1.5), 6.0);
    }
    p.setPen(colour::ink);
    const qreal sag = spans == 1 ? 0.5 : 0.4;
    const qreal sagDepth = continuousMoment(spans, 0, sag) * scale;
    formulaLabel(p, QPointF(x0 + sag * span, beam + sagDepth + 2.0), QStringLiteral("M_{sd}^{+}"),
                 11, Qt::AlignHCenter | Qt::AlignTop);
    if (spans > 1) {
        const qreal hog = continuousMoment(spans, 0, 1.0) * scale;
        formulaLabel(p, QPointF(x0 + span + 4.0, beam + hog - 1.0), QStringLiteral("M_{sd}^{−}"),
                     11, Qt::AlignLeft | Qt::AlignBottom);
    }
}

} // namespace

void drawConstructionStage(QPainter& p, QSize size) {
    title(p, QPointF(10.0, 8.0), QStringLiteral("FASE DE EJECUCIÓN: LA CHAPA COMO ENCOFRADO"));

    const SectionView view{QPointF(44.0, 222.0), 0.66};
    const double x1 = 2.0 * deck::pitch;
    const double H = 120.0;
    const QPointF topLeft = view.at(0.0, H);
    distributedLoad(p, topLeft.x(), view.at(x1, H).x(), topLeft.y() - 34.0, topLeft.y() - 5.0,
                    colour::load, 11);
    p.setPen(colour::load);
    formula(p, topLeft + QPointF(0.0, -40.0), QStringLiteral("1,35 · G + cargas de ejecución"), 11);
    drawSlabSection(p, view, 0.0, x1, H);
    p.setPen(colour::ink);
    formulaLabel(p, view.at(x1 / 2.0, (H + deck::ribDepth) / 2.0),
                 QStringLiteral("hormigón fresco"), 11, Qt::AlignHCenter | Qt::AlignVCenter);
    p.setPen(colour::steel);
    formulaLabel(p, view.at(deck::pitch, deck::ribDepth / 2.0), QStringLiteral("chapa (t_p)"), 11,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    const double ribLeft = deck::ribCentre(0) - deck::ribBottomHalf;
    dimensionY(p, view.at(0.0, deck::ribDepth), view.at(ribLeft, 0.0), view.origin.x() - 12.0,
               QStringLiteral("60"));
    dimensionX(p, view.at(deck::ribCentre(0), 0.0), view.at(deck::ribCentre(1), 0.0),
               view.origin.y() + 14.0, QStringLiteral("202"));

    const qreal x0 = 400.0;
    const qreal right = size.width() - 22.0;
    p.setPen(colour::dimension);
    p.setFont(typeface(11, true));
    label(p, QPointF((x0 + right) / 2.0, 34.0), QStringLiteral("Momentos flectores de la chapa"),
          Qt::AlignHCenter | Qt::AlignTop);
    for (int spans = 1; spans <= 3; ++spans) {
        const qreal beam = 80.0 + 68.0 * (spans - 1);
        p.setPen(colour::ink);
        p.setFont(typeface(11));
        label(p, QPointF(x0 - 16.0, beam),
              spans == 1 ? QStringLiteral("1 tramo") : QStringLiteral("%1 tramos").arg(spans),
              Qt::AlignRight | Qt::AlignVCenter);
        momentDiagram(p, x0, right, beam, spans);
    }
}

void drawConstructionStageFormulas(QPainter& p, QSize) {
    Page page(p, QPointF(10.0, 8.0), 380.0);
    page.heading(QStringLiteral("Momento resistente elástico de la chapa (γ_{ap} = 1,1)"));
    page.line(QStringLiteral("M_{elRd}(positivo) = W_{eff} · f_{yap} / γ_{ap}"),
              QStringLiteral("W_{eff}: módulo eficaz"));
    page.line(QStringLiteral("M_{elRd}(negativo) = W · f_{yap} / γ_{ap}"),
              QStringLiteral("W: módulo resistente"));
    page.gap(4.0);
    page.heading(QStringLiteral("Momentos de cálculo:  P = 1,35 · G  (kN/m²),  L en m"));
    const std::initializer_list<qreal> columns{0.0, 80.0, 330.0};
    page.row({QStringLiteral("Tramos"), QStringLiteral("M_{sd}(positivo)"),
              QStringLiteral("M_{sd}(negativo)")},
             columns, true);
    page.row({QStringLiteral("1"), QStringLiteral("(P + 2,25) · L² / 8"), QStringLiteral("0")},
             columns);
    page.row({QStringLiteral("2"), QStringLiteral("((P + 1,125) · 0,0703 + 0,108) · L²"),
              QStringLiteral("((P + 1,125) · 0,125 + 0,0790875) · L²")},
             columns);
    page.row({QStringLiteral("3 o más"), QStringLiteral("((P + 1,125) · 0,08 + 0,106875) · L²"),
              QStringLiteral("((P + 1,125) · 0,1 + 0,0761625) · L²")},
             columns);
    page.gap(4.0);
    page.note(
        QStringLiteral("Cargas de ejecución mayoradas: 2,25 = 1,5 · 1,5 kN/m²;  1,125 = 1,5 · "
                       "0,75 kN/m²."));
    page.note(QStringLiteral("Si M_{sd} > M_{elRd}, o la flecha supera L/180 ó 20 mm, se dispone "
                             "un puntal en el centro de cada vano."));
}

void drawCompositeBending(QPainter& p, QSize) {
    title(p, QPointF(10.0, 8.0), QStringLiteral("LOSA MIXTA: FLEXIÓN POSITIVA, CONEXIÓN COMPLETA"));
    const double H = 130.0;
    const double x = 24.0;
    const SectionView view{QPointF(76.0, 206.0), 1.15};

    drawSlabSection(p, view, 0.0, deck::pitch, H);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(120, 120, 110), Qt::BDiagPattern));
    p.drawRect(QRectF(view.at(0.0, H), view.at(deck::pitch, H - x)));
    p.setPen(QPen(colour::steel, 1.0, Qt::DashLine));
    p.drawLine(view.at(-8.0, deck::sheetCentroid), view.at(deck::pitch + 8.0, deck::sheetCentroid));
    p.restore();

    dimensionY(p, view.at(0.0, H), view.at(deck::ribCentre(0) - deck::ribBottomHalf, 0.0),
               view.origin.x() - 44.0, QStringLiteral("H"));
    dimensionY(p, view.at(0.0, H), view.at(-8.0, deck::sheetCentroid), view.origin.x() - 18.0,
               QStringLiteral("d_p"));
    dimensionY(p, view.at(deck::pitch + 8.0, deck::sheetCentroid),
               view.at(deck::ribCentre(0) + deck::ribBottomHalf, 0.0),
               view.at(deck::pitch, 0.0).x() + 16.0, QStringLiteral("38,1"));
    dimensionY(p, view.at(deck::pitch, H), view.at(deck::pitch, H - x),
               view.at(deck::pitch, 0.0).x() + 16.0, QStringLiteral("x"));
    p.setPen(colour::steel);
    formulaLabel(p, view.at(deck::ribCentre(0) + 34.0, deck::sheetCentroid) + QPointF(0.0, -3.0),
                 QStringLiteral("c.d.g. chapa"), 10, Qt::AlignLeft | Qt::AlignBottom);

    // Stress blocks beside the section, on the same levels.
    const qreal axis = 392.0;
    const qreal top = view.at(0.0, H).y();
    const qreal block = view.at(0.0, H - x).y();
    const qreal steelLevel = view.at(0.0, deck::sheetCentroid).y();
    const qreal soffit = view.origin.y();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::ink, 1.0));
    p.drawLine(QPointF(axis, top), QPointF(axis, soffit));
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(QRectF(QPointF(axis - 54.0, top), QPointF(axis, block)));
    p.setPen(QPen(colour::ink, 1.6));
    p.setBrush(Qt::NoBrush);
    arrow(p, QPointF(axis + 70.0, (top + block) / 2.0), QPointF(axis + 2.0, (top + block) / 2.0));
    p.setPen(QPen(colour::steel, 1.6));
    arrow(p, QPointF(axis + 2.0, steelLevel), QPointF(axis + 70.0, steelLevel));
    p.restore();
    p.setPen(colour::ink);
    formulaLabel(p, QPointF(axis, top - 5.0), QStringLiteral("0,85 · f_{ck} / γ_c"), 11,
                 Qt::AlignRight | Qt::AlignBottom);
    formulaLabel(p, QPointF(axis + 76.0, (top + block) / 2.0), QStringLiteral("N_c = N_{pl}"), 12,
                 Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(colour::steel);
    formulaLabel(p, QPointF(axis + 76.0, steelLevel),
                 QStringLiteral("N_{pl} = A_p · f_{yap} / γ_{ap}"), 12,
                 Qt::AlignLeft | Qt::AlignVCenter);
    dimensionY(p, QPointF(axis + 40.0, (top + block) / 2.0), QPointF(axis + 40.0, steelLevel),
               axis + 40.0, QStringLiteral("d_p − x/2"));
    p.setPen(colour::dimension);
    formulaLabel(p, QPointF(view.origin.x() - 44.0, soffit + 14.0),
                 QStringLiteral("b = 1000 mm;  eje neutro plástico en la losa superior"), 11,
                 Qt::AlignLeft | Qt::AlignTop);
}

void drawBendingFormulas(QPainter& p, QSize) {
    Page page(p, QPointF(10.0, 8.0), 380.0);
    page.heading(QStringLiteral("Momento resistente plástico (prEN 1994-1-1:2003, 9.7.2)"));
    page.line(QStringLiteral("N_{pl} = A_p · f_{yap} / γ_{ap}"), QStringLiteral("γ_{ap} = 1,1"));
    page.line(QStringLiteral("x = N_{pl} / (0,85 · f_{ck} / γ_c · b)"),
              QStringLiteral("γ_c = 1,5;  b = 1000 mm"));
    page.line(QStringLiteral("M_{p.Rd} = N_{pl} · (d_p − x/2)"),
              QStringLiteral("d_p = H − 38,1 mm"));
    page.gap(2.0);
    page.heading(QStringLiteral("Sobrecarga por flexión:  G_t = G + peso propio del pavimento"));
    const std::initializer_list<qreal> columns{0.0, 80.0};
    page.row(
        {QStringLiteral("1 tramo"), QStringLiteral("Q1 = (8 · M_{p.Rd} / L² − 1,35 · G_t) / 1,5")},
        columns);
    page.row({QStringLiteral("2 tramos"),
              QStringLiteral("Q1 = (M_{p.Rd} / (0,086 · L²) − 1,35 · G_t) / 1,5")},
             columns);
    page.row({QStringLiteral("3 tramos"),
              QStringLiteral("Q1 = (M_{p.Rd} / (0,0925 · L²) − 1,35 · G_t) / 1,5")},
             columns);
    page.gap(2.0);
    page.heading(QStringLiteral("Momento negativo (tramos continuos)"));
    page.line(QStringLiteral("M_{neg} = 0,7 · (1,35 · G_t + 1,5 · Q) · L² / m"),
              QStringLiteral("m = 8 (2 tramos);  10 (3 tramos)"));
    page.line(QStringLiteral("A_{neg} = Capacidad · 1,15 / f_{yk}  ≥  A_{min}"),
              QStringLiteral("A_{min} = 0,2 % · b · (H − 60)"));
    page.note(QStringLiteral("A_{min} = 0,4 % · b · (H − 60) cuando la chapa se apuntala."));
}

void drawLongitudinalShear(QPainter& p, QSize) {
    title(p, QPointF(10.0, 8.0), QStringLiteral("RASANTE: MÉTODO m-k"));
    const qreal x0 = 24.0;
    const qreal x1 = 224.0;
    const qreal beam = 84.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::load, 1.6));
    const qreal quarter = (x1 - x0) / 4.0;
    for (const qreal x : {x0 + quarter, x1 - quarter}) {
        arrow(p, QPointF(x, beam - 34.0), QPointF(x, beam - 6.0), 7.0);
    }
    p.setPen(QPen(colour::ink, 1.0));
    p.setBrush(colour::concrete);
    p.drawRect(QRectF(QPointF(x0 - 6.0, beam - 6.0), QPointF(x1 + 6.0, beam + 6.0)));
    p.restore();
    p.setPen(colour::load);
    formulaLabel(p, QPointF(x0 + quarter, beam - 36.0), QStringLiteral("P/2"), 11,
                 Qt::AlignHCenter | Qt::AlignBottom);
    formulaLabel(p, QPointF(x1 - quarter, beam - 36.0), QStringLiteral("P/2"), 11,
                 Qt::AlignHCenter | Qt::AlignBottom);
    support(p, QPointF(x0, beam + 6.5), 8.0);
    support(p, QPointF(x1, beam + 6.5), 8.0);
    dimensionX(p, QPointF(x0, beam + 22.0), QPointF(x0 + quarter, beam + 22.0), beam + 34.0,
               QStringLiteral("L_s"));
    dimensionX(p, QPointF(x1 - quarter, beam + 22.0), QPointF(x1, beam + 22.0), beam + 34.0,
               QStringLiteral("L_s"));
    dimensionX(p, QPointF(x0, beam + 22.0), QPointF(x1, beam + 22.0), beam + 62.0,
               QStringLiteral("L"));
    p.setPen(colour::dimension);
    formulaLabel(p, QPointF((x0 + x1) / 2.0, beam + 84.0),
                 QStringLiteral("carga uniforme: L_s = L/4"), 11, Qt::AlignHCenter | Qt::AlignTop);

    Page page(p, QPointF(256.0, 30.0), 0.0);
    page.heading(QStringLiteral("Resistencia a rasante (prEN 1994-1-1:2003, 9.7.3)"));
    page.line(QStringLiteral("V_{L.Rd} = b · d_p · (m · A_p / (b · L_s) + k) / γ_{Vs}"));
    page.note(QStringLiteral("b = 1000 mm;  L_s = L/4;  γ_{Vs} = 1,25;  d_p = H − 38,1 mm"));
    page.note(QStringLiteral("m, k: parámetros del ensayo normalizado"));
    page.gap(4.0);
    page.heading(QStringLiteral("Sobrecarga por rasante"));
    const std::initializer_list<qreal> columns{0.0, 70.0};
    page.row({QStringLiteral("1 tramo"),
              QStringLiteral("Q2 = (V_{L.Rd} / (0,5 · L) − 1,35 · G_t) / 1,5")},
             columns);
    page.row({QStringLiteral("2 tramos"),
              QStringLiteral("Q2 = (V_{L.Rd} / L − 0,556875 · G_t) / 0,684375")},
             columns);
    page.row({QStringLiteral("3 tramos"),
              QStringLiteral("Q2 = (V_{L.Rd} / (0,43 · L) − 1,35 · G_t) / 1,5")},
             columns);
}

void drawVerticalShear(QPainter& p, QSize) {
    title(p, QPointF(10.0, 8.0), QStringLiteral("CORTANTE VERTICAL EN EL NERVIO"));
    const double H = 130.0;
    const SectionView view{QPointF(46.0, 186.0), 0.95};
    const double x1 = deck::pitch;
    drawSlabSection(p, view, 0.0, x1, H);
    const double c = deck::ribCentre(0);
    p.save();
    p.setPen(QPen(colour::steel, 1.0, Qt::DashLine));
    p.drawLine(view.at(-6.0, deck::sheetCentroid), view.at(x1 + 6.0, deck::sheetCentroid));
    p.restore();
    dimensionY(p, view.at(0.0, H), view.at(-6.0, deck::sheetCentroid), view.origin.x() - 14.0,
               QStringLiteral("d_p"));
    dimensionX(p, view.at(c - deck::shearWidth / 2.0, 0.0),
               view.at(c + deck::shearWidth / 2.0, 0.0), view.origin.y() + 12.0,
               QStringLiteral("b_0"));

    Page page(p, QPointF(262.0, 30.0), 0.0);
    page.heading(QStringLiteral("Cortante vertical (UNE-ENV 1994-1-1:1992, 7.6.1.5)"));
    page.line(QStringLiteral("V_{v.Rd} = b_0 · d_p · τ_{Rd} · k_v · (1,2 + 40 · ρ) · 1000/202"));
    page.note(QStringLiteral("τ_{Rd} = 0,25 · f_{ctk} / 1,5;   k_v = 1,6 − d_p/1000 ≥ 1"));
    page.note(QStringLiteral("ρ = A / (b_0 · d_p) ≤ 0,02;   b_0 = 57,76 mm;   d_p = H − 38,1 mm"));
    page.note(QStringLiteral("A: la chapa (1 tramo) o la armadura de tracción (continuos)"));
    page.gap(4.0);
    page.heading(QStringLiteral("Sobrecarga por cortante vertical"));
    page.line(QStringLiteral("Q3 = (V_{v.Rd} / (c · L · f) − 1,35 · G_t) / 1,5"));
    page.note(QStringLiteral("c = 0,5 (1 tramo);  0,5875 (2 tramos);  0,57 (3 tramos)"));
    page.note(QStringLiteral("f = 1 − (H − 0,6) / (c · L · 1000)"));
}

void drawFireDesign(QPainter& p, QSize) {
    title(p, QPointF(10.0, 8.0),
          QStringLiteral("ESTABILIDAD AL FUEGO: NERVIO EXPUESTO POR DEBAJO"));
    const double H = 130.0;
    const double u3 = 30.0;
    const SectionView view{QPointF(58.0, 226.0), 0.95};
    const double x1 = deck::pitch;
    const double c = deck::ribCentre(0);
    drawSlabSection(p, view, 0.0, x1, H);
    drawTopMesh(p, view, 0.0, x1, H, colour::faint);
    drawBar(p, view, c, u3, 10.0, colour::bar);

    dimensionY(p, view.at(0.0, H), view.at(0.0, deck::ribDepth), view.origin.x() - 14.0,
               QStringLiteral("h_{eff}"));
    dimensionY(p, view.at(0.0, deck::ribDepth), view.at(c - deck::ribBottomHalf, 0.0),
               view.origin.x() - 14.0, QStringLiteral("h_2"));
    dimensionY(p, view.at(c, u3), view.at(c + deck::ribBottomHalf, 0.0),
               view.at(c + deck::ribBottomHalf, 0.0).x() + 12.0, QStringLiteral("u_3"));
    dimensionX(p, view.at(c - deck::ribTopHalf, deck::ribDepth),
               view.at(c + deck::ribTopHalf, deck::ribDepth), view.at(0.0, H).y() - 8.0,
               QStringLiteral("l_1"));
    dimensionX(p, view.at(c + deck::ribTopHalf, deck::ribDepth), view.at(x1, deck::ribDepth),
               view.at(0.0, H).y() - 8.0, QStringLiteral("l_3 / 2"));
    dimensionX(p, view.at(c - deck::ribBottomHalf, 0.0), view.at(c + deck::ribBottomHalf, 0.0),
               view.origin.y() + 10.0, QStringLiteral("l_2"));

    // Flames under the soffit.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::fire);
    const qreal base = view.origin.y() + 46.0;
    for (int i = 0; i < 7; ++i) {
        const qreal x = view.at(0.0, 0.0).x() + 10.0 + i * 28.0;
        QPainterPath flame;
        flame.moveTo(x - 8.0, base);
        flame.cubicTo(x - 10.0, base - 10.0, x - 2.0, base - 14.0, x, base - 24.0);
        flame.cubicTo(x + 2.0, base - 14.0, x + 10.0, base - 10.0, x + 8.0, base);
        flame.closeSubpath();
        p.drawPath(flame);
    }
    p.restore();

    Page page(p, QPointF(262.0, 30.0), 0.0);
    page.heading(QStringLiteral("Temperatura de la armadura (Anejo B: B2(3))"));
    page.line(
        QStringLiteral("θ_s = c_0 + c_1 · u_3/h_2 + c_2 · z + c_3 · A/L_r + c_4 · α + c_5/l_3"));
    page.note(QStringLiteral("h_2 = 60;  l_1 = 60;  l_2 = 54;  l_3 = 142 mm"));
    page.note(QStringLiteral("A/L_r = 19,638 mm;  α = 87,06°"));
    page.note(QStringLiteral("u_3 = 30 mm (R60);  50 mm (R90);  60 mm (R120)"));
    page.line(QStringLiteral("f_{smax,T} = k_T(θ_s) · f_{yk}"));
    page.gap(2.0);
    page.heading(QStringLiteral("Momentos resistentes a T_s (Anejo B: B2 y B3)"));
    page.line(QStringLiteral("M_{T,Rd+} = A_{pos} · f_{smax,T} · (H − u_3 − x/2)"));
    page.note(QStringLiteral("x = A_{pos} · f_{smax,T} / (0,8 · f_{ck} · b)"));
    page.line(QStringLiteral("M_{T,Rd−} = N_{sT} · (h_{eff} − e − 20)"));
    page.note(QStringLiteral("N_{sT} = D = f_{yk} · A_{neg};  e: posición de la resultante"));
    page.line(QStringLiteral("M_0 = η_{fi} · (G + G_{pav} + Q) · L² / 8"));
    page.note(QStringLiteral("M_{T,Rd+} = M_0 (1 tramo);  M_0 − 0,5 · M_{T,Rd−} (extremo)"));
    page.note(QStringLiteral("M_{T,Rd+} = M_0 − M_{T,Rd−} (tramo central)"));
}

} // namespace korvent::art
