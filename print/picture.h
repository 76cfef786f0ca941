#pragma once

#include "reports/report_file.h"

#include <QImage>
#include <QSizeF>
#include <filesystem>
#include <optional>
#include <vector>

namespace korvent::print {

// Pixels an inch of the pictures' own size, as the screen and the RTF report show them.
inline constexpr qreal kScreenPixelsPerInch = 96.0;
// Pixels an inch of the program's own pictures on paper: sharp when printed.
inline constexpr qreal kPrintPixelsPerInch = 300.0;

// Picture file `file` of the picture folder, read as the reports read it (reports::readBmpFile,
// with its limits); nothing when it is missing or cannot be used, and then the file and the
// reason are added to `leftOut` when given.
std::optional<QImage> readPicture(const std::filesystem::path& file,
                                  std::vector<reports::LeftOutPicture>* leftOut);

// A picture as it goes on paper: its pixels and the size it is shown at, in pixels at
// kScreenPixelsPerInch.
struct PrintedPicture {
    QImage image;
    QSizeF size;
};

// Picture file `file` for paper. It appears when readPicture reads it; one of the program's own
// pictures (art draws one of that name and of the file's size) is then drawn afresh by art at
// kPrintPixelsPerInch, any other keeps the file's pixels at kScreenPixelsPerInch.
std::optional<PrintedPicture> readPrintedPicture(const std::filesystem::path& file,
                                                 std::vector<reports::LeftOutPicture>* leftOut);

} // namespace korvent::print
