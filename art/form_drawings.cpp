/*
 * Paints the fixed pictures of the program's forms and frame into pixmaps of a requested size: a
 * splash, a slab under two loads on two supports, a line through points on labelled axes, the deck
 * profile with its measures, a composite slab, a load over three spans, a band of sheet and the
 * frame's background. Each function fills a canvas, opens its own QPainter on it and derives scale
 * and positions from the size. sheetLine builds the sheet's polyline from one pitch split into two
 * flanges and two webs, and drawSlab casts concrete and a mesh on that line.
 */
#include "art/form_drawings.h"

#include "engine/deck.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace korvent::art {

namespace {

// One pitch of the sheet, mm: upper flange, web, lower flange, web.
constexpr double kPitch = kRibPitch;
constexpr double kDepth = kRibHeight;
// Flange widths of the drawing only; kWeb takes the rest of the pitch, split between the two webs,
// so each pitch of sheetLine is exactly kPitch long.
constexpr double kUpperFlange = 90.0;
constexpr double kLowerFlange = 62.0;
constexpr double kWeb = (kPitch - kUpperFlange - kLowerFlange) / 2.0;

const QColor kSteel(70, 80, 96);
const QColor kConcrete(196, 196, 188);
const QColor kNavy(12, 32, 92);

// The sheet's centre line for `pitches` pitches from `origin` (top of the ribs), `scale` px/mm.
QPolygonF sheetLine(QPointF origin, double scale, int pitches) {
    QPolygonF line;
    double x = origin.x();
    const double top = origin.y();
    const double bottom = top + kDepth * scale;
    line << QPointF(x, top);
    for (int i = 0; i < pitches; ++i) {
        x += kUpperFlange * scale;
        line << QPointF(x, top);
        x += kWeb * scale;
        line << QPointF(x, bottom);
        x += kLowerFlange * scale;
        line << QPointF(x, bottom);
        x += kWeb * scale;
        line << QPointF(x, top);
    }
    return line;
}

// Concrete of total depth `slabDepth` mm cast on the sheet line, and the sheet over it.
void drawSlab(QPainter& painter, QPointF origin, double scale, int pitches, double slabDepth) {
    const QPolygonF sheet = sheetLine(origin, scale, pitches);
    // The depth counts from the lower flange, so the concrete top stands slabDepth − kDepth above
    // the rib tops; closing the sheet line with two points at that height makes the fill follow
    // the ribs.
    const double concreteTop = origin.y() - (slabDepth - kDepth) * scale;
    QPolygonF concrete = sheet;
    concrete << QPointF(sheet.last().x(), concreteTop) << QPointF(sheet.first().x(), concreteTop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kConcrete);
    painter.drawPolygon(concrete);

    painter.setPen(QPen(QColor(120, 60, 40), std::max(1.0, 2.0 * scale)));
    // The mesh line lies 25 mm below the top face, with bar dots of 3 mm radius every 100 mm from
    // 50 mm in.
    const double mesh = concreteTop + 25.0 * scale;
    painter.drawLine(QPointF(sheet.first().x(), mesh), QPointF(sheet.last().x(), mesh));
    painter.setBrush(QColor(120, 60, 40));
    for (double x = sheet.first().x() + 50.0 * scale; x < sheet.last().x(); x += 100.0 * scale) {
        painter.drawEllipse(QPointF(x, mesh), 3.0 * scale, 3.0 * scale);
    }

    painter.setBrush(Qt::NoBrush);
    // The sheet goes last, over the concrete, at least 2 px wide; flat caps and mitre joins keep
    // the corners sharp.
    painter.setPen(
        QPen(kSteel, std::max(2.0, 3.0 * scale), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(sheet);
}

QPixmap canvas(QSize size, const QColor& colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// A shaft of the given length ending at tip, with two 9 px barbs going back up.
void arrowDown(QPainter& painter, QPointF tip, double length) {
    painter.drawLine(tip - QPointF(0.0, length), tip);
    painter.drawLine(tip, tip + QPointF(-5.0, -9.0));
    painter.drawLine(tip, tip + QPointF(5.0, -9.0));
}

} // namespace

QPixmap splashPicture(QSize size) {
    QPixmap pixmap = canvas(size, kNavy);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0.0, 0.0, 0.0, size.height());
    sky.setColorAt(0.0, QColor(20, 50, 130));
    sky.setColorAt(1.0, QColor(4, 14, 48));
    painter.fillRect(pixmap.rect(), sky);

    // Pixels: the least size of the title and the subtitle, so that both read on a small picture.
    constexpr int kLeastTitle = 13;
    constexpr int kLeastSubtitle = 10;
    const double h = size.height();
    QFont title = painter.font();
    title.setBold(true);
    // A ninth of the height but never below 13 px: a 90 px picture gets 13, not 10.
    title.setPixelSize(std::max(kLeastTitle, size.height() / 9));
    painter.setFont(title);
    painter.setPen(Qt::white);
    const double titleTop = h * 0.08;
    // The band is at least 1.4 lines tall, so the least font size still fits in it.
    const double titleHeight = std::max(h * 0.2, title.pixelSize() * 1.4);
    painter.drawText(QRectF(0.0, titleTop, size.width(), titleHeight), Qt::AlignCenter,
                     QStringLiteral("VALDORA KORVENT"));
    QFont subtitle = title;
    subtitle.setBold(false);
    subtitle.setPixelSize(std::max(kLeastSubtitle, size.height() / 24));
    painter.setFont(subtitle);
    painter.setPen(QColor(200, 215, 240));
    const double subtitleTop = titleTop + titleHeight;
    const double subtitleHeight = std::max(h * 0.08, subtitle.pixelSize() * 1.4);
    painter.drawText(QRectF(0.0, subtitleTop, size.width(), subtitleHeight), Qt::AlignCenter,
                     QStringLiteral("Forjado colaborante sobre chapa KORVENT"));

    // The slab (140 mm deep) in the middle of the room below the subtitle: 90 % of the width, or
    // less when that room is low, with at least a twentieth of the height above and below.
    constexpr double kSlabDepth = 140.0;
    const double gap = h * 0.05;
    const double room = h - (subtitleTop + subtitleHeight) - 2.0 * gap;
    // The scale fits three pitches into 90 % of the width or the 140 mm depth into the room,
    // whichever is smaller. At 600 × 400: title 44 px in an 80 px band from 32, subtitle 16 px in
    // a 32 px band, ending at 144; room = 400 − 144 − 40 = 216, so the height allows 216 / 140 ≈
    // 1.54 px/mm.
    const double scale = std::min(size.width() * 0.9 / (3.0 * kPitch), room / kSlabDepth);
    const double slabWidth = 3.0 * kPitch * scale;
    // The slab's top edge is centred in the room by half the spare height; the rib tops sit
    // slabDepth − kDepth below it, which is the origin drawSlab expects.
    const double sheetTop = subtitleTop + subtitleHeight + gap + (room - kSlabDepth * scale) / 2.0 +
                            (kSlabDepth - kDepth) * scale;
    drawSlab(painter, QPointF((size.width() - slabWidth) / 2.0, sheetTop), scale, 3, kSlabDepth);
    return pixmap;
}

QPixmap slabTestPicture(QSize size) {
    QPixmap pixmap = canvas(size, Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // The slab is a plain band 84 % wide; a 4 px line along its lower edge stands for the sheet.
    const QRectF slab(w * 0.08, h * 0.45, w * 0.84, h * 0.12);
    painter.setPen(QPen(kSteel, 2.0));
    painter.setBrush(kConcrete);
    painter.drawRect(slab);
    painter.setPen(QPen(kSteel, 4.0));
    painter.drawLine(slab.bottomLeft(), slab.bottomRight());

    painter.setPen(QPen(Qt::black, 2.0));
    painter.setBrush(QColor(90, 90, 90));
    // Two 26 px triangles inset 4 % of the width from the slab's ends, over a ground bar 28 px
    // below the slab.
    for (const double x : {slab.left() + w * 0.04, slab.right() - w * 0.04}) {
        const QPointF top(x, slab.bottom() + 2.0);
        painter.drawPolygon(QPolygonF{top, top + QPointF(-16.0, 26.0), top + QPointF(16.0, 26.0)});
    }
    painter.fillRect(QRectF(w * 0.04, slab.bottom() + 28.0, w * 0.92, 8.0), QColor(60, 60, 60));

    painter.setPen(QPen(QColor(180, 30, 30), 2.5));
    QFont font = painter.font();
    font.setPixelSize(std::max(10, size.height() / 18));
    painter.setFont(font);
    // Loads at 35 % and 65 % of the width, arrows a fifth of the height long ending 2 px above the
    // slab, each labelled P/2.
    for (const double x : {w * 0.35, w * 0.65}) {
        arrowDown(painter, QPointF(x, slab.top() - 2.0), h * 0.2);
        painter.drawText(QRectF(x - 40.0, slab.top() - h * 0.32, 80.0, h * 0.1), Qt::AlignCenter,
                         QStringLiteral("P/2"));
    }
    painter.setPen(QPen(kNavy, 1.5, Qt::DashLine));
    // Dashed, from the left support to the first load, and labelled Ls.
    painter.drawLine(QPointF(slab.left() + w * 0.04, slab.bottom() + h * 0.25),
                     QPointF(w * 0.35, slab.bottom() + h * 0.25));
    painter.setPen(kNavy);
    painter.drawText(QRectF(slab.left() + w * 0.04, slab.bottom() + h * 0.25, w * 0.31, h * 0.1),
                     Qt::AlignCenter, QStringLiteral("Ls"));
    return pixmap;
}

QPixmap deckProfilePicture(QSize size) {
    QPixmap pixmap = canvas(size, Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pitches across 80 % of the width, starting 10 % in and 30 % down.
    const double scale = size.width() * 0.8 / (2.0 * kPitch);
    const QPointF origin(size.width() * 0.1, size.height() * 0.3);
    painter.setPen(QPen(kSteel, 3.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(sheetLine(origin, scale, 2));

    QFont font = painter.font();
    font.setPixelSize(std::max(10, size.height() / 9));
    painter.setFont(font);
    painter.setPen(QPen(kNavy, 1.0));
    const double bottom = origin.y() + kDepth * scale;
    // A one-pitch dimension with 10 px ticks, 15 % of the height below the lower flanges.
    const double dimension = bottom + size.height() * 0.15;
    const double pitchEnd = origin.x() + kPitch * scale;
    painter.drawLine(QPointF(origin.x(), dimension), QPointF(pitchEnd, dimension));
    painter.drawLine(QPointF(origin.x(), dimension - 5.0), QPointF(origin.x(), dimension + 5.0));
    painter.drawLine(QPointF(pitchEnd, dimension - 5.0), QPointF(pitchEnd, dimension + 5.0));
    painter.drawText(QRectF(origin.x(), dimension, kPitch * scale, size.height() * 0.2),
                     Qt::AlignCenter, QStringLiteral("202"));
    // The depth line stands 8 px right of the profile's end.
    const double depthX = origin.x() + 2.0 * kPitch * scale + 8.0;
    painter.drawLine(QPointF(depthX, origin.y()), QPointF(depthX, bottom));
    painter.drawText(QRectF(depthX + 3.0, origin.y(), size.width(), kDepth * scale),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("60"));
    return pixmap;
}

QPixmap mkDiagramPicture(QSize size) {
    QPixmap pixmap = canvas(size, Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // The axes meet at 15 % across and 85 % down; the line and the five dots are fixed fractions
    // of the size, not data.
    const QPointF axes(w * 0.15, h * 0.85);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(axes, QPointF(axes.x(), h * 0.08));
    painter.drawLine(axes, QPointF(w * 0.95, axes.y()));
    QFont font = painter.font();
    font.setPixelSize(std::max(10, size.height() / 10));
    painter.setFont(font);
    painter.drawText(QRectF(0.0, h * 0.05, axes.x() - 2.0, h * 0.2), Qt::AlignCenter,
                     QStringLiteral("V/bdp"));
    painter.drawText(QRectF(w * 0.55, axes.y(), w * 0.4, h * 0.15), Qt::AlignCenter,
                     QStringLiteral("Ap/bLs"));

    painter.setPen(QPen(QColor(180, 30, 30), 2.0));
    painter.drawLine(QPointF(axes.x(), h * 0.7), QPointF(w * 0.9, h * 0.18));
    painter.setBrush(kNavy);
    painter.setPen(Qt::NoPen);
    for (const QPointF& test : {QPointF(0.3, 0.6), QPointF(0.34, 0.55), QPointF(0.75, 0.31),
                                QPointF(0.8, 0.25), QPointF(0.5, 0.47)}) {
        painter.drawEllipse(QPointF(w * test.x(), h * test.y()), 3.5, 3.5);
    }
    painter.setPen(QPen(QColor(180, 30, 30)));
    painter.drawText(QRectF(w * 0.55, h * 0.05, w * 0.4, h * 0.15), Qt::AlignCenter,
                     QStringLiteral("m, k"));
    return pixmap;
}

QPixmap compositeSlabPicture(QSize size) {
    QPixmap pixmap = canvas(size, Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fits three pitches into 94 % of the width and kDepth + 90 mm into 90 % of the height, taking
    // the smaller scale.
    const double scale =
        std::min(size.width() * 0.94 / (3.0 * kPitch), size.height() * 0.9 / (kDepth + 90.0));
    const double width = 3.0 * kPitch * scale;
    // Centres a 150 mm tall block and puts the rib tops 90 mm below its upper edge.
    const double top = (size.height() - 150.0 * scale) / 2.0 + 90.0 * scale;
    drawSlab(painter, QPointF((size.width() - width) / 2.0, top), scale, 3, 150.0);
    return pixmap;
}

QPixmap uniformLoadPicture(QSize size) {
    QPixmap pixmap = canvas(size, Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const QRectF slab(w * 0.06, h * 0.58, w * 0.88, h * 0.1);
    painter.setPen(QPen(kSteel, 1.5));
    painter.setBrush(kConcrete);
    painter.drawRect(slab);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(90, 90, 90));
    for (int support = 0; support < 4; ++support) {
        // Four supports at the thirds make three equal spans, each labelled L below.
        const QPointF top(slab.left() + slab.width() * support / 3.0, slab.bottom());
        painter.drawPolygon(QPolygonF{top, top + QPointF(-7.0, 12.0), top + QPointF(7.0, 12.0)});
    }

    const QColor load(180, 30, 30);
    painter.setPen(QPen(load, 1.5));
    const double loadTop = h * 0.3;
    painter.drawLine(QPointF(slab.left(), loadTop), QPointF(slab.right(), loadTop));
    // One interval per 22 px, at least 4, with arrows + 1 arrows including both ends: a 440 px
    // slab gets 20 intervals and 21 arrows.
    const int arrows = std::max(4, static_cast<int>(slab.width() / 22.0));
    for (int i = 0; i <= arrows; ++i) {
        const double x = slab.left() + slab.width() * i / arrows;
        // Each shaft reaches from the load line to 2 px above the slab.
        arrowDown(painter, QPointF(x, slab.top() - 2.0), slab.top() - 2.0 - loadTop);
    }
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(11, size.height() / 6));
    painter.setFont(font);
    painter.drawText(QRectF(0.0, 0.0, w, loadTop), Qt::AlignCenter, QStringLiteral("Q (kN/m²)"));
    painter.setPen(kNavy);
    font.setBold(false);
    font.setPixelSize(std::max(10, size.height() / 9));
    painter.setFont(font);
    for (int span = 0; span < 3; ++span) {
        const double left = slab.left() + slab.width() * span / 3.0;
        painter.drawText(
            QRectF(left, slab.bottom() + 12.0, slab.width() / 3.0, h - slab.bottom() - 12.0),
            Qt::AlignCenter, QStringLiteral("L"));
    }
    return pixmap;
}

QPixmap deckBandPicture(QSize size, const QColor& background) {
    QPixmap pixmap = canvas(size, background);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sheet's depth takes 70 % of the height, with 15 % left above it.
    const double scale = size.height() * 0.7 / kDepth;
    // One pitch more than fits whole so the band reaches the right edge: 1000 px over 300 px
    // pitches gives int(3.33) + 1 = 4.
    const int pitches = static_cast<int>(size.width() / (kPitch * scale)) + 1;
    painter.setPen(
        QPen(kSteel, std::max(1.5, 2.0 * scale), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(sheetLine(QPointF(0.0, size.height() * 0.15), scale, pitches));
    return pixmap;
}

QPixmap frameBackgroundPicture(QSize size) {
    const QColor blue(0, 0, 255);
    const QColor pale(70, 90, 255);
    QPixmap pixmap = canvas(size, blue);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // A fixed mark, its size independent of the frame's: the name over the sheet's profile, in
    // the lower middle, where the start-up forms and the chooser leave the ground in view.
    const QSizeF mark(640.0, 240.0);
    // The 640 × 240 mark is centred across and its bottom sits 30 px above the lower edge; a frame
    // narrower than 640 px cuts it on both sides.
    const QPointF corner((size.width() - mark.width()) / 2.0, size.height() - mark.height() - 30.0);
    QFont title = painter.font();
    title.setBold(true);
    title.setPixelSize(56);
    painter.setFont(title);
    painter.setPen(pale);
    // Title in the top 90 px of the mark, subtitle in the next 30.
    painter.drawText(QRectF(corner, QSizeF(mark.width(), 90.0)), Qt::AlignCenter,
                     QStringLiteral("VALDORA KORVENT"));
    QFont subtitle = title;
    subtitle.setBold(false);
    subtitle.setPixelSize(20);
    painter.setFont(subtitle);
    painter.drawText(QRectF(corner + QPointF(0.0, 90.0), QSizeF(mark.width(), 30.0)),
                     Qt::AlignCenter, QStringLiteral("Forjado colaborante sobre chapa KORVENT"));

    const int pitches = 4;
    // Four pitches span the mark's 640 px exactly, with the sheet's top 170 px below the mark's
    // corner.
    const double scale = mark.width() / (pitches * kPitch);
    painter.setPen(QPen(pale, 4.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(sheetLine(corner + QPointF(0.0, 170.0), scale, pitches));
    return pixmap;
}

} // namespace korvent::art
