#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Reading of the Windows bitmaps (BMP) of the picture folder.
namespace korvent::reports {

// A picture as 8-bit red, green and blue, top row first.
struct RgbImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3 bytes

    bool operator==(const RgbImage&) const = default;
};

// The largest side, in pixels, of a picture the program reads.
inline constexpr std::uint32_t kMaxPictureSide = 16384;

// Decodes the bytes of a BMP file with a Windows header of 40 bytes or more: 1, 4 and 8 bits per
// pixel with a palette, 16, 24 and 32 bits, uncompressed or with bit masks, rows stored bottom
// up or top down. Nothing for any other file (compressed rows, OS/2 header, cut short, sides
// of 0 or above kMaxPictureSide).
std::optional<RgbImage> ReadBmp(std::span<const std::uint8_t> file);

} // namespace korvent::reports
