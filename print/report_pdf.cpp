#include "print/report_pdf.h"

#include "files/document_save.h"
#include "print/page_selection.h"
#include "print/pdf_document.h"
#include "print/picture.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace korvent::print {
namespace {

// Points: the type of the report window, never reduced on paper.
constexpr qreal kReportPoints = 9.0;
// Points a wrapped line's continuation stands right of the text of its first line.
constexpr qreal kHangingIndentPoints = 2.0 * kReportPoints;

// A picture of the report, decoded once for every layout of the document.
struct Picture {
    std::size_t offset = 0; // bytes of the report text before it
    PrintedPicture printed;
};

std::vector<Picture> readPictures(const reports::Report& report,
                                  const std::filesystem::path& pictureFolder,
                                  std::vector<reports::LeftOutPicture>* leftOut) {
    std::vector<Picture> pictures;
    for (const reports::PictureMark& mark : report.pictures) {
        if (std::optional<PrintedPicture> picture =
                readPrintedPicture(pictureFolder / mark.fileName, leftOut)) {
            pictures.push_back(
                {reports::byteOffset(report.text, mark.offset), std::move(*picture)});
        }
    }
    return pictures;
}

// The report text as the document holds it: line breaks as paragraphs.
QString paragraphs(std::string_view text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// The report laid out for `device` in lines of `width` (the device's pixels), pictures at most as
// large as `pictureRoom` (pixels at 96 an inch).
std::unique_ptr<QTextDocument> layOut(const reports::Report& report,
                                      const std::vector<Picture>& pictures,
                                      QTextOption::WrapMode wrap, qreal width, QSizeF pictureRoom,
                                      QPagedPaintDevice& device) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDocumentMargin(0);
    QFont font(typefaceFamily());
    font.setPointSizeF(kReportPoints);
    // No ligatures: the PDF's text gives back "fi" as two letters, as the report wrote them.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document->setDefaultFont(font);
    QTextOption option;
    // In pixels at 96 an inch: the layout scales the stops to the device as it does the pictures.
    option.setTabStopDistance(reports::kReportTabStopPixels);
    option.setWrapMode(wrap);
    document->setDefaultTextOption(option);
    document->setTextWidth(width);

    QTextCursor cursor(document.get());
    const std::string_view text = report.text;
    std::size_t done = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        cursor.insertText(paragraphs(text.substr(done, picture.offset - done)));
        done = picture.offset;
        const QString resource = QStringLiteral("report:%1").arg(i);
        document->addResource(QTextDocument::ImageResource, QUrl(resource), picture.printed.image);
        const QSizeF size = picture.printed.size.scaled(pictureRoom.boundedTo(picture.printed.size),
                                                        Qt::KeepAspectRatio);
        QTextImageFormat format;
        format.setName(resource);
        format.setWidth(size.width());
        format.setHeight(size.height());
        cursor.insertImage(format);
    }
    cursor.insertText(paragraphs(text.substr(done)));
    return document;
}

// Breaks every line of the report that `document` wraps (one too wide for `width`) where the
// layout wraps it, and indents the rest, as a paragraph of its own, kHangingIndentPoints right of
// where the text of the line starts (at most a third of the width): a hanging indent, so that a
// wrapped column reads as part of its line.
void hangWrappedLines(QTextDocument& document, qreal width, const QPagedPaintDevice& device) {
    const qreal hanging = kHangingIndentPoints * device.logicalDpiX() / 72.0;
    bool broken = true;
    while (broken) {
        broken = false;
        document.documentLayout()->documentSize(); // lays every line out
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            if (layout->lineCount() < 2) {
                continue;
            }
            qreal indent = block.blockFormat().leftMargin();
            if (indent == 0.0) {
                const QString text = block.text();
                const auto first =
                    std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
                const qreal start = layout->lineAt(0).cursorToX(
                    static_cast<int>(std::distance(text.begin(), first)));
                indent = std::min(start + hanging, width / 3.0);
            }
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + layout->lineAt(1).textStart());
            QTextBlockFormat format = block.blockFormat();
            format.setLeftMargin(indent);
            cursor.insertBlock(format);
            broken = true;
        }
    }
}

} // namespace

bool printReport(const reports::Report& report, const std::filesystem::path& pictureFolder,
                 const PageFooter& footer, QPagedPaintDevice& device,
                 std::vector<reports::LeftOutPicture>* leftOut) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // The pictures as their pixels are, not compressed as photographs.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // The painter's origin is the corner of the printed area, inside the margins.
    const QRectF printed(0.0, 0.0, device.width(), device.height());
    const qreal bodyHeight = printed.height() - footerHeight(device);
    // A picture keeps a line of type beside it on its page.
    const qreal toScreen = kScreenPixelsPerInch / device.logicalDpiY();
    const QSizeF pictureRoom(printed.width() * toScreen,
                             bodyHeight * toScreen -
                                 2.0 * kReportPoints * kScreenPixelsPerInch / 72.0);

    const std::vector<Picture> pictures = readPictures(report, pictureFolder, leftOut);
    std::unique_ptr<QTextDocument> document =
        layOut(report, pictures, QTextOption::WrapAtWordBoundaryOrAnywhere, printed.width(),
               pictureRoom, device);
    hangWrappedLines(*document, printed.width(), device);
    document->setPageSize(QSizeF(printed.width(), bodyHeight));

    // Each line is drawn on the page the layout put it on, and only there: a line (or a picture)
    // that would cross the foot of a page starts the next one.
    std::vector<std::vector<std::pair<QTextLine, QPointF>>> pages(
        static_cast<std::size_t>(std::max(1, document->pageCount())));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // A pixel to spare: the layout places a moved line at the page's top to 1/64 pixel.
            const auto page = static_cast<std::size_t>(
                std::max(0.0, std::floor((layout->position().y() + line.y() + 1.0) / bodyHeight)));
            if (page >= pages.size()) {
                pages.resize(page + 1);
            }
            pages[page].emplace_back(line, layout->position());
        }
    }
    painter.setPen(Qt::black);
    const int pageCount = static_cast<int>(pages.size());
    bool first = true;
    for (const int number : pagesToDraw(device, pageCount)) {
        if (!std::exchange(first, false) && !device.newPage()) {
            return false;
        }
        const int page = number - 1;
        painter.save();
        painter.translate(0.0, -page * bodyHeight);
        for (const auto& [line, position] : pages[static_cast<std::size_t>(page)]) {
            line.draw(&painter, position);
        }
        painter.restore();
        drawFooter(painter, printed, footer, page + 1, pageCount);
    }
    return painter.end();
}

std::string reportPdf(const reports::Report& report, const std::filesystem::path& pictureFolder,
                      const PageFooter& footer, std::vector<reports::LeftOutPicture>* leftOut) {
    return pdfDocument(QStringLiteral("Informe de Cálculo: ") + footer.calculation,
                       a4Layout(QPageLayout::Portrait), [&](QPagedPaintDevice& device) {
                           return printReport(report, pictureFolder, footer, device, leftOut);
                       });
}

bool saveReportPdf(const reports::Report& report, const std::filesystem::path& file,
                   const std::filesystem::path& pictureFolder, const PageFooter& footer,
                   Messages& messages, std::vector<reports::LeftOutPicture>* leftOut) {
    return files::saveDocument(
        file,
        [&] {
            std::string pdf = reportPdf(report, pictureFolder, footer, leftOut);
            if (pdf.empty()) {
                throw std::runtime_error("the PDF writer painted nothing");
            }
            return pdf;
        },
        messages);
}

} // namespace korvent::print
