#include "print/pdf_document.h"

#include <QBuffer>
#include <QPdfWriter>

namespace korvent::print {
namespace {

// Dots per inch of the PDF's coordinates: fine enough that the type's positions are exact.
constexpr int kPdfResolution = 1200;

} // namespace

std::string pdfDocument(const QString& title, const QPageLayout& layout,
                        const std::function<bool(QPagedPaintDevice&)>& print) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("VALDORA KORVENT"));
        writer.setTitle(title);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(layout);
        if (!print(writer)) {
            return {};
        }
    }
    return buffer.data().toStdString();
}

} // namespace korvent::print
