#pragma once

#include "reports/bmp_reader.h"

#include <cstdint>
#include <vector>

// Pictures written as PNG, the form rich-text documents embed.
namespace korvent::reports {

// The bytes of a PNG file of the picture: 8-bit RGB, not interlaced, every row unfiltered, the
// rows compressed with zlib.
std::vector<std::uint8_t> EncodePng(const RgbImage& image);

} // namespace korvent::reports
