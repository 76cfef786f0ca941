#pragma once

#include "engine/messages.h"

#include <QPageLayout>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

class QPagedPaintDevice;

// A PDF document in memory and its saving, for every printable document of the program.
namespace korvent::print {

// The bytes of a PDF document of pages in `layout` whose content `print` paints onto the writer
// it is given; `print` returns false when it could not paint. The title goes into the document's
// properties. Empty when nothing could be painted.
std::string pdfDocument(const QString& title, const QPageLayout& layout,
                        const std::function<bool(QPagedPaintDevice&)>& print);

} // namespace korvent::print
