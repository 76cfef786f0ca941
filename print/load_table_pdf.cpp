/*
 * Prints the load tables, one page per table, and wraps that printing into PDF bytes and a saved
 * file. printLoadTables reads every picture once, then for each page that pagesToDraw yields it
 * builds a Page bound to the shared painter and draws in a fixed order: the heading, then the left
 * column and the grid from the heading's bottom, then the table's drawing under the grid's bottom,
 * then the footer. Each draw step returns the y where the next one starts. All coordinates are
 * device pixels, converted from millimetres through Page::mm. loadTablesPdf runs the same printing
 * on a PDF writer in A4 landscape, and saveLoadTablesPdf hands those bytes to files::saveDocument.
 */
#include "print/load_table_pdf.h"

#include "art/form_drawings.h"
#include "calc/load_table_display.h"
#include "files/document_save.h"
#include "print/page_selection.h"
#include "print/pdf_document.h"
#include "print/picture.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace korvent::print {
namespace {

// Millimetres of the page's parts: the left column (span sketch, parameters, legend), the gap
// beside it, the height of the span sketch and of a grid row, and the gaps between the parts.
constexpr qreal kLeftColumn = 58.0;
constexpr qreal kColumnGap = 6.0;
constexpr qreal kSketchHeight = 22.0;
constexpr qreal kRowHeight = 5.5;
constexpr qreal kGap = 3.0;
constexpr qreal kPadding = 1.5;     // inside the boxes and the cells
constexpr qreal kSwatchWidth = 7.0; // the legend's colour samples
constexpr qreal kSwatchHeight = 4.5;
// Share of the grid's width taken by the column of the spans.
constexpr qreal kHeadingColumnShare = 0.12;

// Points: the title, the caption, the grid and the parameters and legend.
constexpr qreal kTitlePoints = 13.0;
constexpr qreal kCaptionPoints = 8.5;
constexpr qreal kGridPoints = 9.0;
constexpr qreal kSmallestGridPoints = 6.0;
constexpr qreal kSidePoints = 8.0;

// The form's drawing of the load table, in pixels as the form shows it (7545 × 1700 twips).
constexpr QSize kUniformLoadSize(503, 113);

// Grey of the thin grid rules, and the light ground behind the row and column headings.
const QColor kRule(128, 128, 128);
const QColor kHeadingGround(240, 240, 240);

// The colour is packed with red in the lowest byte, so 0x0000FF gives pure red and 0xFF0000 pure
// blue. Bits above the third byte are ignored.
QColor colourOf(std::uint32_t bbggrr) {
    return QColor::fromRgb(static_cast<int>(bbggrr & 0xFFu),
                           static_cast<int>((bbggrr >> 8) & 0xFFu),
                           static_cast<int>((bbggrr >> 16) & 0xFFu));
}

// The length comes from the string itself, so the conversion does not stop at an embedded null.
QString text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The parameter text with its tabs as spaces up to the next stop of every four characters, as
// the form's box sets its stops every four blanks.
QString parameterText(const std::string& parameters) {
    // Example: in "ab\tc" the tab is at column 2 and becomes 4 − 2 % 4 = 2 blanks, giving "ab  c".
    // A tab at column 4 becomes a full 4 blanks.
    constexpr qsizetype kTabStop = 4;
    QString lines = text(parameters);
    // CRLF is folded first so that the '\r' neither counts as a column nor leaves the column
    // unreset after the line break.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString expanded;
    qsizetype column = 0;
    for (const QChar c : lines) {
        if (c == QLatin1Char('\t')) {
            const qsizetype blanks = kTabStop - column % kTabStop;
            expanded += QString(blanks, QLatin1Char(' '));
            column += blanks;
            continue;
        }
        expanded += c;
        // A line break restarts the count, so tab stops are measured from the start of each line.
        column = c == QLatin1Char('\n') ? 0 : column + 1;
    }
    return expanded;
}

// Every font of the page uses the program's typeface, so sizes and metrics match from page to
// page.
QFont typeface(qreal points, bool bold = false) {
    QFont font(typefaceFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The pictures the four pages share, read once.
struct Pictures {
    std::optional<QImage> spans;
    // Entry i holds the drawing of table i + 1. printLoadTables picks it with index − 1.
    std::array<std::optional<QImage>, 3> reinforcement; // by TableForm, from kNegativeForm
    QImage uniformLoad;
};

// Draws `image` as large as fits `box`, keeping its proportions, centred.
void drawFitted(QPainter& painter, const QRectF& box, const QImage& image) {
    // A null image draws nothing, so a picture that failed to load leaves its box blank.
    if (image.isNull()) {
        return;
    }
    // Example: the 503 × 113 load drawing in a 200 × 100 box scales to 200 × 44.9 and is placed
    // 27.5 down from the box's top.
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - size.width() / 2.0,
                        box.center().y() - size.height() / 2.0, size.width(), size.height());
    painter.drawImage(target, image);
}

// One page being drawn: the painter, the device's pixels per millimetre and the printed area.
class Page {
public:
    // Only the vertical resolution is used, for widths too. At the PDF writer's 1200 dpi, mm(1.0)
    // is about 47.2 pixels.
    Page(QPainter& painter, const QPagedPaintDevice& device, const QRectF& body)
        : painter_(painter), device_(device), mm_(device.logicalDpiY() / 25.4), body_(body) {}

    qreal mm(qreal millimetres) const { return millimetres * mm_; }

    // The height of one line of `font`.
    qreal lineHeight(const QFont& font) const { return QFontMetricsF(font, &device_).height(); }

    // Title and caption centred at the top; returns where the rest starts.
    qreal drawHeading(const QString& title, const QString& caption) {
        const QFont titleFont = typeface(kTitlePoints, true);
        const QRectF titleBox(body_.left(), body_.top(), body_.width(), lineHeight(titleFont));
        painter_.setFont(titleFont);
        painter_.drawText(titleBox, Qt::AlignCenter, title);
        const QFont captionFont = typeface(kCaptionPoints);
        const QRectF captionBox(body_.left(), titleBox.bottom() + mm(1.0), body_.width(),
                                lineHeight(captionFont));
        painter_.setFont(captionFont);
        painter_.drawText(captionBox, Qt::AlignCenter | Qt::TextSingleLine, caption);
        // The rest of the page starts kGap + 1 = 4 mm below the caption.
        return captionBox.bottom() + mm(kGap + 1.0);
    }

    // The span sketch, the parameter text and the legend, down the left column from `top`.
    void drawSide(qreal top, const Pictures& pictures, const calc::LoadTableResult& result,
                  calc::TableForm table) {
        // The sketch box keeps its 58 × 22 mm even when the spans picture is missing, so the
        // parameters and legend stay at the same height.
        const QRectF sketch(body_.left(), top, mm(kLeftColumn), mm(kSketchHeight));
        if (pictures.spans) {
            drawFitted(painter_, sketch, *pictures.spans);
        }
        qreal y = sketch.bottom() + mm(kGap);
        const QFont bold = typeface(kSidePoints, true);
        painter_.setFont(bold);
        // With no parameter text there is no box, and the legend starts one gap below the sketch.
        if (!result.parameters.empty()) {
            const QString parameters = parameterText(result.parameters);
            // The inner box reaches the body's bottom only to give boundingRect room. The drawn
            // box takes its height from the measured text.
            const QRectF inner(sketch.left() + mm(kPadding), y + mm(kPadding),
                               sketch.width() - mm(2.0 * kPadding), body_.bottom() - y);
            const QRectF used =
                painter_.boundingRect(inner, Qt::AlignLeft | Qt::AlignTop, parameters);
            // The frame is the measured text height plus the padding above and below.
            const QRectF box(sketch.left(), y, sketch.width(), used.height() + mm(2.0 * kPadding));
            painter_.setPen(QPen(Qt::black, mm(0.2)));
            painter_.drawRect(box);
            painter_.drawText(inner, Qt::AlignLeft | Qt::AlignTop, parameters);
            y = box.bottom() + mm(kGap);
        }
        drawLegend(QPointF(sketch.left(), y), sketch.width(), calc::tableLegend(result, table));
    }

    // The grid of `table` with its headings in `area`; returns its bottom.
    qreal drawGrid(const QRectF& area, const calc::LoadTableResult& result, calc::TableForm table) {
        const QFont headingFont = typeface(kGridPoints, true);
        const qreal headingLine = lineHeight(headingFont);
        // In the PDF's A4 landscape the printed width is 257 mm, so the grid gets 257 − 64 = 193
        // mm and the spans column 23.16 mm. The rest is shared equally by the columns.
        const qreal headingWidth = area.width() * kHeadingColumnShare;
        const qreal columnWidth =
            (area.width() - headingWidth) / static_cast<qreal>(calc::kTableColumns);
        const qreal rowHeight = mm(kRowHeight);
        const qreal left = area.left() + headingWidth;

        painter_.setPen(Qt::black);
        painter_.setFont(headingFont);
        const QRectF depths(left, area.top(), columnWidth * calc::kTableColumns, headingLine);
        painter_.drawText(depths, Qt::AlignCenter, QString::fromUtf8(calc::kDepthsHeading));

        // The depths heading sits above the grid, across the data columns only, and the grid
        // starts 1 mm under it.
        const qreal gridTop = depths.bottom() + mm(1.0);
        // Grid row 0 holds the column headings, so data row r is drawn at grid row r + 1.
        const auto cellBox = [&](std::size_t row, std::size_t column) {
            return QRectF(left + columnWidth * static_cast<qreal>(column),
                          gridTop + rowHeight * static_cast<qreal>(row + 1), columnWidth,
                          rowHeight);
        };
        const auto headingBox = [&](std::size_t row) {
            return QRectF(area.left(), gridTop + rowHeight * static_cast<qreal>(row + 1),
                          headingWidth, rowHeight);
        };
        const QRectF corner(area.left(), gridTop, headingWidth, rowHeight);
        // One row more than kTableRows, for the heading row.
        const qreal gridBottom = gridTop + rowHeight * static_cast<qreal>(calc::kTableRows + 1);

        // Grounds first, then the rules and the texts over them.
        painter_.setPen(Qt::NoPen);
        // The heading row and the spans column share the light ground. A cell gets a fill only
        // when cellColour gives one for its state, otherwise the paper shows.
        painter_.setBrush(kHeadingGround);
        painter_.drawRect(QRectF(area.left(), gridTop, area.width(), rowHeight));
        painter_.drawRect(QRectF(area.left(), gridTop, headingWidth, gridBottom - gridTop));
        for (std::size_t r = 0; r < calc::kTableRows; ++r) {
            for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
                if (const auto colour = calc::cellColour(result.cells[r][c].state)) {
                    painter_.setBrush(colourOf(*colour));
                    painter_.drawRect(cellBox(r, c));
                }
            }
        }
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(QPen(kRule, mm(0.15)));
        // Lines run under the heading row and between data rows. The bottom edge comes from the
        // frame drawn after them.
        for (std::size_t r = 1; r <= calc::kTableRows; ++r) {
            const qreal y = gridTop + rowHeight * static_cast<qreal>(r);
            painter_.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        }
        // Only the inner column lines are drawn here. The line between the spans column and the
        // first data column is drawn thicker below.
        for (std::size_t c = 1; c < calc::kTableColumns; ++c) {
            const qreal x = left + columnWidth * static_cast<qreal>(c);
            painter_.drawLine(QPointF(x, gridTop), QPointF(x, gridBottom));
        }
        painter_.setPen(QPen(Qt::black, mm(0.3)));
        painter_.drawLine(QPointF(left, gridTop), QPointF(left, gridBottom));
        painter_.drawLine(QPointF(area.left(), gridTop + rowHeight),
                          QPointF(area.right(), gridTop + rowHeight));
        painter_.drawRect(QRectF(area.left(), gridTop, area.width(), gridBottom - gridTop));

        painter_.setPen(Qt::black);
        // The spans heading alone is shrunk to the spans column, so the row headings keep the full
        // heading size.
        painter_.setFont(
            fittedFont(headingFont, headingWidth, {QString::fromUtf8(calc::kSpansHeading)}));
        painter_.drawText(corner, Qt::AlignCenter, QString::fromUtf8(calc::kSpansHeading));
        painter_.setFont(headingFont);
        for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
            painter_.drawText(
                QRectF(left + columnWidth * static_cast<qreal>(c), gridTop, columnWidth, rowHeight),
                Qt::AlignCenter, text(result.columnHeadings[c]));
        }
        for (std::size_t r = 0; r < calc::kTableRows; ++r) {
            painter_.drawText(headingBox(r), Qt::AlignCenter, text(result.rowHeadings[r]));
        }
        // All cell texts are gathered first so that one size, set by the widest text, serves every
        // cell. They are pushed row by row, which the index r * kTableColumns + c relies on.
        QStringList cells;
        for (const auto& row : result.cells) {
            for (const calc::TableCell& cell : row) {
                cells.push_back(text(calc::cellText(cell, table)));
            }
        }
        painter_.setFont(fittedFont(typeface(kGridPoints), columnWidth, cells));
        for (std::size_t r = 0; r < calc::kTableRows; ++r) {
            for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
                painter_.drawText(cellBox(r, c), Qt::AlignCenter,
                                  cells[static_cast<qsizetype>(r * calc::kTableColumns + c)]);
            }
        }
        return gridBottom;
    }

private:
    // `font`, made smaller when the widest of `texts` would not fit `width` with its padding.
    QFont fittedFont(QFont font, qreal width, const QStringList& texts) const {
        // Example: at 9 pt, with the widest text 120 px and 100 px of room, the size becomes 9 ×
        // 100 / 120 × 0.98 = 7.35 pt. The 0.98 leaves a little slack. The floor is 6 pt, even when
        // a text is still wider than the room.
        const qreal room = width - mm(2.0 * kPadding);
        qreal widest = 0.0;
        const QFontMetricsF metrics(font, &device_);
        for (const QString& t : texts) {
            widest = std::max(widest, metrics.horizontalAdvance(t));
        }
        if (widest > room) {
            font.setPointSizeF(
                std::max(kSmallestGridPoints, font.pointSizeF() * room / widest * 0.98));
        }
        return font;
    }

    void drawLegend(QPointF at, qreal width, const calc::TableLegend& legend) {
        const QFont captionFont = typeface(kSidePoints, true);
        const QFont rowFont = typeface(kSidePoints);
        const qreal line = lineHeight(rowFont);
        // Each legend row is as tall as the taller of a text line and a swatch, plus the padding.
        const qreal rowPitch = std::max(line, mm(kSwatchHeight)) + mm(kPadding);
        qreal y = at.y() + lineHeight(captionFont) + mm(kPadding);
        const qreal rowsTop = y;
        // The whole frame is measured before anything is drawn, because the frame goes under the
        // rows.
        y += rowPitch * static_cast<qreal>(legend.rows);
        // When the three-spans note is absent this line has no height, so the frame closes just
        // below the last row.
        const QRectF threeSpans(at.x() + mm(kPadding), y, width - mm(2.0 * kPadding),
                                legend.threeSpans ? line : 0.0);
        const QRectF frame(at.x(), at.y(), width, threeSpans.bottom() - at.y() + mm(kPadding));

        painter_.setPen(QPen(Qt::black, mm(0.2)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(frame);
        painter_.setFont(captionFont);
        painter_.drawText(
            QRectF(at.x() + mm(kPadding), at.y() + mm(0.5), width, lineHeight(captionFont)),
            Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(calc::kLegendCaption));
        painter_.setFont(rowFont);
        // The rows shown are the first legend.rows entries of calc::kLegendRows, in order.
        for (std::size_t row = 0; row < legend.rows; ++row) {
            const calc::LegendRow& entry = calc::kLegendRows[row];
            const qreal top = rowsTop + rowPitch * static_cast<qreal>(row);
            const QRectF swatch(at.x() + mm(2.0 * kPadding), top, mm(kSwatchWidth),
                                mm(kSwatchHeight));
            painter_.setBrush(colourOf(entry.colour));
            painter_.drawRect(swatch);
            painter_.setBrush(Qt::NoBrush);
            // The text runs from 2 mm right of the swatch to the frame's right edge, less the
            // padding.
            painter_.drawText(QRectF(swatch.right() + mm(2.0), top,
                                     frame.right() - swatch.right() - mm(2.0 + kPadding),
                                     swatch.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(entry.text));
        }
        if (legend.threeSpans) {
            painter_.drawText(threeSpans, Qt::AlignCenter,
                              QString::fromUtf8(calc::kThreeSpansLegend));
        }
    }

    QPainter& painter_;
    const QPagedPaintDevice& device_;
    qreal mm_;
    QRectF body_;
};

// Each picture that readPicture cannot use comes back empty and is recorded in leftOut. The load
// drawing is made by the program at the form's pixel size rather than read from the folder.
Pictures readPictures(const calc::LoadTableResult& result,
                      const std::filesystem::path& pictureFolder,
                      std::vector<reports::LeftOutPicture>* leftOut) {
    Pictures pictures;
    pictures.spans = readPicture(pictureFolder / result.spansPicture, leftOut);
    for (std::size_t i = 0; i < pictures.reinforcement.size(); ++i) {
        pictures.reinforcement[i] =
            readPicture(pictureFolder / result.reinforcementPictures[i], leftOut);
    }
    pictures.uniformLoad = art::uniformLoadPicture(kUniformLoadSize).toImage();
    return pictures;
}

} // namespace

bool printLoadTables(const calc::LoadTableResult& result,
                     const std::filesystem::path& pictureFolder, const PageFooter& footer,
                     QPagedPaintDevice& device, std::vector<reports::LeftOutPicture>* leftOut) {
    // The pictures are read before the painter starts, so leftOut is filled even when the device
    // refuses to be painted on.
    const Pictures pictures = readPictures(result, pictureFolder, leftOut);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter's origin is the corner of the printed area, inside the margins.
    const QRectF printed(0.0, 0.0, device.width(), device.height());
    // The body is the printed area less the footer's height at the bottom, so no table content
    // reaches the footer.
    const QRectF body(printed.topLeft(),
                      QSizeF(printed.width(), printed.height() - footerHeight(device)));
    constexpr int kPages = static_cast<int>(calc::kTableCount);
    bool first = true;
    // pagesToDraw may skip pages outside a printer's range or repeat pages for copies, so a page
    // can be drawn more than once.
    for (const int number : pagesToDraw(device, kPages)) {
        // Every page but the first opens a new page. A device that refuses one stops the printing
        // with false.
        if (!std::exchange(first, false) && !device.newPage()) {
            return false;
        }
        const int index = number - 1;
        // Page number 1 shows the table whose TableForm value is 0, and so on in order.
        const auto table = static_cast<calc::TableForm>(index);
        Page page(painter, device, body);
        const qreal top = page.drawHeading(QString::fromUtf8(calc::tableTitle(table)),
                                           text(result.captions[static_cast<std::size_t>(index)]));
        page.drawSide(top, pictures, result, table);
        // The grid starts right of the left column and its gap, at 58 + 6 = 64 mm.
        const qreal gridLeft = body.left() + page.mm(kLeftColumn + kColumnGap);
        const QRectF gridArea(gridLeft, top, body.right() - gridLeft, body.bottom() - top);
        const qreal gridBottom = page.drawGrid(gridArea, result, table);
        // The table's drawing fills what is left below the grid, starting two gaps (6 mm) under
        // it.
        const QRectF drawing(gridLeft, gridBottom + page.mm(2.0 * kGap), gridArea.width(),
                             body.bottom() - gridBottom - page.mm(2.0 * kGap));
        // The load table shows the uniform-load drawing. Each other table shows its reinforcement
        // picture, or nothing when that picture was left out.
        if (table == calc::kLoadForm) {
            drawFitted(painter, drawing, pictures.uniformLoad);
        } else if (const auto& picture =
                       pictures.reinforcement[static_cast<std::size_t>(index) - 1]) {
            drawFitted(painter, drawing, *picture);
        }
        // The footer numbers the page by its table, not by its place in the drawing order, so
        // repeated copies repeat the same numbers.
        drawFooter(painter, printed, footer, index + 1, kPages);
    }
    // The result of ending the painter decides success, since the device may still fail while
    // finishing the document.
    return painter.end();
}

std::string loadTablesPdf(const calc::LoadTableResult& result,
                          const std::filesystem::path& pictureFolder, const PageFooter& footer,
                          std::vector<reports::LeftOutPicture>* leftOut) {
    // printLoadTables returning false makes pdfDocument return an empty string.
    return pdfDocument(QString::fromUtf8(kLoadTableCalculation), a4Layout(QPageLayout::Landscape),
                       [&](QPagedPaintDevice& device) {
                           return printLoadTables(result, pictureFolder, footer, device, leftOut);
                       });
}

bool saveLoadTablesPdf(const calc::LoadTableResult& result, const std::filesystem::path& file,
                       const std::filesystem::path& pictureFolder, const PageFooter& footer,
                       Messages& messages, std::vector<reports::LeftOutPicture>* leftOut) {
    return files::saveDocument(
        file,
        [&] {
            std::string pdf = loadTablesPdf(result, pictureFolder, footer, leftOut);
            if (pdf.empty()) {
                // An empty string is what loadTablesPdf gives when nothing could be painted. Here
                // it becomes an error instead of the file's content.
                throw std::runtime_error("the PDF writer painted nothing");
            }
            return pdf;
        },
        messages);
}

} // namespace korvent::print
