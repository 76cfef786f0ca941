#include "print/picture.h"

#include "art/pictures.h"
#include "reports/bmp_reader.h"

namespace korvent::print {

std::optional<QImage> readPicture(const std::filesystem::path& file,
                                  std::vector<reports::LeftOutPicture>* leftOut) {
    const reports::PictureRead read = reports::readBmpFile(file);
    if (!read.image) {
        if (leftOut != nullptr) {
            leftOut->push_back({file, read.problem});
        }
        return std::nullopt;
    }
    const reports::RgbImage& rgb = *read.image;
    const QImage view(rgb.rgb.data(), static_cast<int>(rgb.width), static_cast<int>(rgb.height),
                      static_cast<qsizetype>(rgb.width) * 3, QImage::Format_RGB888);
    return view.copy();
}

std::optional<PrintedPicture> readPrintedPicture(const std::filesystem::path& file,
                                                 std::vector<reports::LeftOutPicture>* leftOut) {
    std::optional<QImage> read = readPicture(file, leftOut);
    if (!read) {
        return std::nullopt;
    }
    const QSizeF size(read->size());
    const art::Picture* own = art::findPicture(file.filename().string());
    if (own == nullptr || QSize(own->width, own->height) != read->size()) {
        return PrintedPicture{std::move(*read), size};
    }
    return PrintedPicture{art::render(*own, kPrintPixelsPerInch / kScreenPixelsPerInch), size};
}

} // namespace korvent::print
