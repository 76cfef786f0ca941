/*
 * Draws a composite slab cut across the ribs, to scale: the sheet profile is computed in
 * millimetres from the rib sizes in deck and turned into pixels through SectionView.
 * drawSlabSection closes the profile along the top face at H into the concrete outline, fills and
 * speckles it, then lays the sheet over it and adds break lines; the other functions draw single
 * parts. Each function wraps its painter changes in save and restore.
 */
#include "art/deck_section.h"

#include "art/drafting.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvent::art {

namespace {

// Height of the sheet above the soffit at x (mm): 0 under a rib, the rib depth on a flange and in
// between along the webs.
double sheetLevel(double x) {
    // std::remainder gives the signed offset from the nearest rib centre, so fromRib runs from 0
    // to pitch/2; x = 0, mid-flange, gives pitch/2.
    const double fromRib = std::abs(std::remainder(x - deck::ribCentre(0), deck::pitch));
    if (fromRib <= deck::ribBottomHalf) {
        return 0.0;
    }
    if (fromRib >= deck::ribTopHalf) {
        return deck::ribDepth;
    }
    // Linear along the web: a point halfway between the two half-widths gets ribDepth / 2.
    return deck::ribDepth * (fromRib - deck::ribBottomHalf) /
           (deck::ribTopHalf - deck::ribBottomHalf);
}

// Points of the sheet profile in millimetres, from x0 to x1.
QPolygonF profileMillimetres(double x0, double x1) {
    QPolygonF points{QPointF(x0, sheetLevel(x0))};
    // Starts one rib before the last rib centre at or left of x0 and stops once a rib's left top
    // corner reaches x1, so no corner inside the span is missed.
    for (int k = static_cast<int>(std::floor((x0 - deck::ribCentre(0)) / deck::pitch)) - 1;
         deck::ribCentre(k) - deck::ribTopHalf < x1; ++k) {
        const double c = deck::ribCentre(k);
        for (const double x : {c - deck::ribTopHalf, c - deck::ribBottomHalf,
                               c + deck::ribBottomHalf, c + deck::ribTopHalf}) {
            // Strict, since the ends are added on their own at x0 and x1.
            if (x > x0 && x < x1) {
                points << QPointF(x, sheetLevel(x));
            }
        }
    }
    points << QPointF(x1, sheetLevel(x1));
    return points;
}

QPolygonF toPixels(const SectionView& view, const QPolygonF& millimetres) {
    QPolygonF pixels;
    for (const QPointF& point : millimetres) {
        pixels << view.at(point.x(), point.y());
    }
    return pixels;
}

// Aggregate specks scattered over an area, the same for every run.
void speckle(QPainter& p, const QRectF& area, double spacing) {
    // Fixed xorshift seed: the specks land in the same places on every repaint.
    std::uint32_t state = 2463534242u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state % 1000u) / 1000.0;
    };
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour::aggregate);
    for (double y = area.top(); y < area.bottom(); y += spacing) {
        for (double x = area.left(); x < area.right(); x += spacing) {
            // One speck per grid cell of side spacing, jittered inside the cell, with a radius
            // from 0.6 to 1.5 px.
            const QPointF centre(x + next() * spacing, y + next() * spacing);
            const double r = 0.6 + next() * 0.9;
            p.drawEllipse(centre, r, r);
        }
    }
    p.restore();
}

} // namespace

void drawSlabSection(QPainter& p, const SectionView& view, double x0, double x1, double H,
                     bool cutAbove) {
    QPolygonF outline = profileMillimetres(x0, x1);
    // After the reverse and the two prepends the loop runs (x0, H), (x1, H), then back along the
    // sheet from x1 to x0.
    std::reverse(outline.begin(), outline.end());
    outline.prepend(QPointF(x1, H));
    outline.prepend(QPointF(x0, H));
    QPainterPath concrete;
    concrete.addPolygon(toPixels(view, outline));
    concrete.closeSubpath();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(concrete, colour::concrete);
    p.setClipPath(concrete);
    // The speck grid covers the bounding box, so the clip is what keeps specks inside the
    // concrete; spacing is 14 mm but at least 6 px.
    speckle(p, concrete.boundingRect(), std::max(6.0, view.length(14.0)));
    p.setClipping(false);
    p.setPen(QPen(colour::ink, cutAbove ? 0.9 : 1.0));
    if (cutAbove) {
        breakLine(p, view.at(x0, H), view.at(x1, H));
    } else {
        p.drawLine(view.at(x0, H), view.at(x1, H));
    }
    p.restore();
    // Drawn after the fill so the sheet lies over the concrete's lower edge.
    drawSheet(p, view, x0, x1);
    p.save();
    p.setPen(QPen(colour::ink, 0.9));
    breakLine(p, view.at(x0, H), view.at(x0, sheetLevel(x0)));
    breakLine(p, view.at(x1, H), view.at(x1, sheetLevel(x1)));
    p.restore();
}

void drawSheet(QPainter& p, const SectionView& view, double x0, double x1) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::steel, std::max(2.0, view.length(1.2)), Qt::SolidLine, Qt::FlatCap,
                  Qt::MiterJoin));
    p.drawPolyline(toPixels(view, profileMillimetres(x0, x1)));
    p.restore();
}

void drawBar(QPainter& p, const SectionView& view, double x, double y, double diameter,
             const QColor& colour) {
    // At least 2.5 px so thin bars still show at small scales.
    const double r = std::max(2.5, view.length(diameter / 2.0));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(140), 1.0));
    p.setBrush(colour);
    p.drawEllipse(view.at(x, y), r, r);
    p.restore();
}

void drawTopMesh(QPainter& p, const SectionView& view, double x0, double x1, double H,
                 const QColor& colour) {
    const double axis = H - deck::topBarAxis;
    const double diameter = 8.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, std::max(1.5, view.length(diameter * 0.6))));
    p.drawLine(view.at(x0 + 6.0, axis - diameter), view.at(x1 - 6.0, axis - diameter));
    p.restore();
    // First bar a third of a spacing in; none within 10 mm of x1.
    for (double x = x0 + deck::meshSpacing / 3.0; x < x1 - 10.0; x += deck::meshSpacing) {
        drawBar(p, view, x, axis, diameter, colour);
    }
}

} // namespace korvent::art
