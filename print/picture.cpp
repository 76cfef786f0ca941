#include "print/picture.h"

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

} // namespace korvent::print
