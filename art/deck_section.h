#pragma once

#include "engine/deck.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

// The slab on the KORVENT deck drawn to scale in a cross-section across the ribs.
namespace korvent::art {

namespace deck {
inline constexpr double pitch = kRibPitch;                // mm, rib to rib
inline constexpr double ribDepth = kRibHeight;            // mm
inline constexpr double ribTopWidth = kRibTopWidth;       // mm, concrete rib at the flange
inline constexpr double ribBottomWidth = kRibSoffitWidth; // mm, concrete rib at the soffit
inline constexpr double flangeWidth = kFlangeWidth;       // mm, flat steel flange between ribs
inline constexpr double ribTopHalf = ribTopWidth / 2.0;
inline constexpr double ribBottomHalf = ribBottomWidth / 2.0;
inline constexpr double sheetCentroid = kSheetCentroid; // mm above the soffit
inline constexpr double topBarAxis = kTopBarAxis;       // mm, negative bars below the top face
inline constexpr double meshSpacing = 150.0;            // mm, bars of the drawn top mesh
inline constexpr double shearWidth = kShearRibWidth;    // mm, rib width of the vertical-shear check

// Middle of rib k; x = 0 is the middle of a flange.
constexpr double ribCentre(int k) {
    return pitch / 2.0 + k * pitch;
}
} // namespace deck

// Maps millimetres of the section (x across the ribs, y up from the soffit) to pixels.
struct SectionView {
    QPointF origin; // pixel of the point x = 0 on the soffit
    double scale;   // pixels per millimetre

    QPointF at(double x, double y) const {
        return {origin.x() + x * scale, origin.y() - y * scale};
    }
    double length(double mm) const { return mm * scale; }
};

// Concrete of a slab of total depth H (mm) from x0 to x1 on the sheet, with the sheet, and
// break lines where the section is cut; with cutAbove the topping is cut off at H as well.
void drawSlabSection(QPainter& p, const SectionView& view, double x0, double x1, double H,
                     bool cutAbove = false);

// The bare sheet from x0 to x1 (mm).
void drawSheet(QPainter& p, const SectionView& view, double x0, double x1);

// One bar cut across, centred at (x, y) mm, of the given diameter (mm).
void drawBar(QPainter& p, const SectionView& view, double x, double y, double diameter,
             const QColor& colour);

// The top mesh from x0 to x1 (mm) of a slab of depth H: bars along the span cut across at
// deck::topBarAxis below the top face, on the bar that runs across the ribs.
void drawTopMesh(QPainter& p, const SectionView& view, double x0, double x1, double H,
                 const QColor& colour);

} // namespace korvent::art
