#pragma once

#include "reports/report_file.h"

#include <QImage>
#include <filesystem>
#include <optional>
#include <vector>

namespace korvent::print {

// Picture file `file` of the picture folder, read as the reports read it (reports::readBmpFile,
// with its limits); nothing when it is missing or cannot be used, and then the file and the
// reason are added to `leftOut` when given.
std::optional<QImage> readPicture(const std::filesystem::path& file,
                                  std::vector<reports::LeftOutPicture>* leftOut);

} // namespace korvent::print
