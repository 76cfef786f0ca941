#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The pictures the program loads from its picture folder, drawn from the deck's geometry.
namespace korvent::art {

// One picture file: its name, its size in pixels and what draws it.
struct Picture {
    const char* fileName;
    int width;
    int height;
    void (*draw)(QPainter& p, QSize size);
};

// Every picture file of the picture folder: those the forms and the report load by name, then
// the fixed pictures of the forms.
std::span<const Picture> pictures();

// The picture drawn on white paper.
QImage render(const Picture& picture);

// The picture drawn on white paper filling `size` pixels: its lines and type are drawn at that
// size, not enlarged or reduced from its own pixels, so that they stay sharp.
QImage render(const Picture& picture, QSize size);

// The picture drawn on white paper with `scale` pixels for each of its own, a part of a pixel
// counted whole.
QImage render(const Picture& picture, qreal scale);

// The picture file named `fileName` that art draws; nullptr for any other name.
const Picture* findPicture(std::string_view fileName);

// Writes every picture as a BMP file into the folder, creating the folder when it is missing.
// Returns the names of the files that could not be written.
std::vector<std::string> writePictures(const std::filesystem::path& folder);

// Span sketches of the load tables: a continuous beam of 1, 2 or 3 spans under uniform load.
void drawSpanArrangement(QPainter& p, QSize size, int spans);

// Section across the ribs with the top mesh of the negative reinforcement picked out, and the
// bottom bar at axis distance u3 (mm; none when 0) in grey.
void drawNegativeReinforcement(QPainter& p, QSize size, int u3);

// Section across the ribs with the bottom bar, one per rib, at axis distance u3 (mm) picked out;
// u3 = 0 is the R30 slab without bottom reinforcement.
void drawPositiveReinforcement(QPainter& p, QSize size, int u3);

// One rib with its bottom bar at axis distance u3 (mm) for the fire resistance R (min); u3 = 0
// is the composite slab at R30, which needs no bottom bar.
void drawBarPosition(QPainter& p, QSize size, int fireResistance, int u3);

// Single-case report: the sheet alone under the wet concrete and the construction loads, with
// the bending moments of one, two and three spans.
void drawConstructionStage(QPainter& p, QSize size);

// Single-case report: the elastic resistance and the design moments of the sheet.
void drawConstructionStageFormulas(QPainter& p, QSize size);

// Single-case report: the composite section and its plastic stress blocks under sagging moment.
void drawCompositeBending(QPainter& p, QSize size);

// Single-case report: the formulas of the bending check and of the negative moment.
void drawBendingFormulas(QPainter& p, QSize size);

// Single-case report: the m-k shear span and the formulas of the longitudinal shear check.
void drawLongitudinalShear(QPainter& p, QSize size);

// Single-case report: the rib that carries the vertical shear and the formulas of its check.
void drawVerticalShear(QPainter& p, QSize size);

// Single-case report: the rib exposed to fire from below, with the bar temperature and the
// moments in fire.
void drawFireDesign(QPainter& p, QSize size);

// Pictures of the forms.

// The deck: three pitches of the bare sheet with its dimensions.
void drawDeckProfile(QPainter& p, QSize size);

// Sketch of the composite slab with the parameters of the input form.
void drawSlabSketch(QPainter& p, QSize size);

// Partial safety factors and maximum deflections; for lost formwork the slab's limit is written
// "L/" with room after it for the deflection ratio the user chose.
void drawSafetyFactors(QPainter& p, QSize size, bool lostFormwork);

// A place for a text of the program on a picture: the point of the text's baseline where it
// starts, and the pixel size of the picture's type there.
struct TextSpot {
    QPointF baseline;
    int pixelSize;
};

// Where the lost-formwork table of drawSafetyFactors, drawn at `size`, leaves room for the
// deflection ratio the user chose: just after its "L/".
TextSpot deflectionRatioSpot(QSize size);

// Standard welded meshes with their section per metre, for placing the negative reinforcement.
void drawWeldedMeshes(QPainter& p, QSize size);

} // namespace korvent::art
