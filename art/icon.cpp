#include "art/icon.h"

#include "art/deck_section.h"
#include "art/drafting.h"

#include <system_error>

namespace korvent::art {

namespace {

// The icon is laid out on a square of 64 units, scaled to the file's side, so its lines keep
// their weight relative to the drawing at every size.
constexpr double units = 64.0;

} // namespace

void drawIcon(QPainter& p, int side) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / units, side / units);

    p.setPen(QPen(colour::ink, 1.5));
    p.setBrush(colour::paper);
    p.drawRoundedRect(QRectF(2.0, 2.0, 60.0, 60.0), 6.0, 6.0);

    // One pitch of a 120 mm slab, cut at the middle of two flanges, with its rib in the middle.
    const double H = 120.0;
    const SectionView view{QPointF(7.0, 54.0), 50.0 / deck::pitch};
    drawSlabSection(p, view, 0.0, deck::pitch, H);
    drawTopMesh(p, view, 0.0, deck::pitch, H, colour::bar);
    drawBar(p, view, deck::ribCentre(0), 30.0, 12.0, colour::bar);

    const qreal top = view.at(0.0, H).y();
    distributedLoad(p, 12.0, 52.0, 9.0, top - 2.0, colour::load, 5);
    p.restore();
}

QImage renderIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawIcon(p, side);
    return image;
}

std::vector<std::string> writeIcons(const std::filesystem::path& themeFolder) {
    std::vector<std::string> failed;
    for (const int side : iconSizes) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const std::filesystem::path folder = themeFolder / "hicolor" / size / "apps";
        const std::filesystem::path file = folder / "korvent.png";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!renderIcon(side).save(QString::fromStdString(file.string()), "PNG")) {
            failed.push_back(file.string());
        }
    }
    return failed;
}

} // namespace korvent::art
