/*
 * Builds bitmap test data in memory: samplePicture makes a small RGB image, and bmpFile encodes it
 * as the bytes of a BMP file in one of several pixel layouts. writeFile and readFile move those
 * bytes to and from disk, normally inside a TemporaryFolder, whose destructor deletes the folder
 * and all it holds. The encoder writes only the header fields it needs into a zero-filled buffer,
 * so every field it skips stays zero.
 */
#pragma once

#include "reports/bmp_reader.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Bitmap files written the way the picture folder holds them, and a temporary folder for files
// the tests save.
namespace korvent::testing {

// A small picture with red, green, blue, white, black and grey pixels.
inline reports::RgbImage samplePicture(std::uint32_t width = 5, std::uint32_t height = 3) {
    // Pixel i takes kColours[(i * 7 + i / width) % 6]; since 7 leaves 1 over 6, each step along a
    // row moves to the next colour and the row number adds a further step. With width 5, pixel 0
    // is red, pixel 1 green, and pixel 5, the first of the second row, gives (35 + 1) % 6 = 0,
    // red.
    static constexpr std::uint8_t kColours[][3] = {{255, 0, 0},     {0, 255, 0}, {0, 0, 255},
                                                   {255, 255, 255}, {0, 0, 0},   {128, 128, 128}};
    // Pixels are appended three bytes each, red first, row by row from the top, giving width *
    // height * 3 bytes.
    reports::RgbImage image{width, height, {}};
    for (std::uint32_t i = 0; i < width * height; ++i) {
        const auto& c = kColours[(i * 7 + i / width) % 6];
        image.rgb.insert(image.rgb.end(), {c[0], c[1], c[2]});
    }
    return image;
}

namespace detail {

// Little-endian: low byte at `at`, the next byte after it, higher bits dropped; `out` must already
// hold at + 2 bytes.
inline void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    put16(out, at, value & 0xFFFFu);
    put16(out, at + 2, value >> 16);
}

} // namespace detail

// How a test bitmap stores its pixels.
enum class BmpKind {
    Rgb24,
    Rgb24TopDown,
    Rgb32,    // blue, green, red, unused
    Masks32,  // bit masks red 0x0000FF00, green 0x00FF0000, blue 0xFF000000
    Rgb16,    // 5 bits a channel
    Palette8, // 256-entry palette
    Palette4, // 16 entries, only the colours used listed
    Palette1, // two colours: black and white only
};

// The bytes of a BMP file of `image` (Windows header of 40 bytes).
inline std::vector<std::uint8_t> bmpFile(const reports::RgbImage& image, BmpKind kind) {
    using detail::put16;
    using detail::put32;
    std::uint32_t bits = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> extra;             // masks or palette entries after the header
    std::map<std::uint32_t, std::uint32_t> index; // 0xRRGGBB -> palette index
    // Packs pixel p as 0x00RRGGBB, the key of `index` and the word stored for palette entries and
    // Rgb32 pixels.
    auto rgbOf = [&](std::size_t p) {
        return std::uint32_t{image.rgb[3 * p]} << 16 | std::uint32_t{image.rgb[3 * p + 1]} << 8 |
               image.rgb[3 * p + 2];
    };
    switch (kind) {
    case BmpKind::Rgb24:
    case BmpKind::Rgb24TopDown:
        break;
    case BmpKind::Rgb32:
        bits = 32;
        break;
    case BmpKind::Masks32:
        bits = 32;
        // Compression 3 makes readers take channel positions from the three masks written straight
        // after the 40-byte header.
        compression = 3;
        extra = {0x0000FF00u, 0x00FF0000u, 0xFF000000u};
        break;
    case BmpKind::Rgb16:
        bits = 16;
        break;
    case BmpKind::Palette8:
    case BmpKind::Palette4:
    case BmpKind::Palette1:
        bits = kind == BmpKind::Palette8 ? 8 : kind == BmpKind::Palette4 ? 4 : 1;
        for (std::size_t p = 0; p < std::size_t{image.width} * image.height; ++p) {
            // A colour gets the next index only the first time it is seen, so the palette lists
            // colours in order of first appearance.
            if (index.emplace(rgbOf(p), static_cast<std::uint32_t>(index.size())).second) {
                extra.push_back(rgbOf(p));
            }
        }
        if (kind == BmpKind::Palette8) {
            // Padding to all 256 entries is why the colours-used field below stays 0 for this
            // kind.
            extra.resize(256, 0x00FF00FFu);
        }
        break;
    }
    // Rows are padded to a multiple of 4 bytes: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16
    // bytes, at 4 bits (20 + 31) / 32 * 4 = 4.
    const std::size_t stride = (std::size_t{image.width} * bits + 31) / 32 * 4;
    // Pixels follow the 14-byte file header, the 40-byte info header and 4 bytes per mask or
    // palette entry.
    const std::size_t pixelsAt = 14 + 40 + 4 * extra.size();
    std::vector<std::uint8_t> out(pixelsAt + stride * image.height, 0);
    out[0] = 'B';
    out[1] = 'M';
    // Offset 2 holds the file size and offset 10 where the pixels start; the info header begins at
    // 14 with its own size.
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    put32(out, 10, static_cast<std::uint32_t>(pixelsAt));
    put32(out, 14, 40);
    put32(out, 18, image.width);
    const bool topDown = kind == BmpKind::Rgb24TopDown;
    // A negative height marks a top-down file; the cast stores its two's-complement bit pattern.
    put32(out, 22,
          topDown ? static_cast<std::uint32_t>(-static_cast<std::int32_t>(image.height))
                  : image.height);
    put16(out, 26, 1);
    put16(out, 28, bits);
    put32(out, 30, compression);
    const bool paletted = bits <= 8;
    // Colours-used holds the palette length for Palette4 and Palette1 and 0 for every other kind.
    put32(out, 46,
          paletted && kind != BmpKind::Palette8 ? static_cast<std::uint32_t>(extra.size()) : 0);
    for (std::size_t i = 0; i < extra.size(); ++i) {
        put32(out, 54 + 4 * i, extra[i]); // a palette entry 0x00RRGGBB is stored blue first
    }
    for (std::size_t y = 0; y < image.height; ++y) {
        // Bottom-up files store the image's top row last, so source row y lands in file row height
        // - 1 - y.
        const std::size_t row = pixelsAt + (topDown ? y : image.height - 1 - y) * stride;
        for (std::size_t x = 0; x < image.width; ++x) {
            const std::size_t p = y * image.width + x;
            const std::uint8_t r = image.rgb[3 * p];
            const std::uint8_t g = image.rgb[3 * p + 1];
            const std::uint8_t b = image.rgb[3 * p + 2];
            switch (bits) {
            case 24:
                out[row + 3 * x] = b;
                out[row + 3 * x + 1] = g;
                out[row + 3 * x + 2] = r;
                break;
            case 32:
                if (compression == 3) {
                    // In the file the bytes come out unused, red, green, blue, matching the masks.
                    put32(out, row + 4 * x,
                          std::uint32_t{r} << 8 | std::uint32_t{g} << 16 | std::uint32_t{b} << 24);
                } else {
                    put32(out, row + 4 * x, rgbOf(p));
                }
                break;
            case 16:
                // Keeps the top 5 bits of each channel: red in bits 10-14, green 5-9, blue 0-4,
                // bit 15 zero.
                put16(out, row + 2 * x,
                      std::uint32_t{r} >> 3 << 10 | std::uint32_t{g} >> 3 << 5 |
                          std::uint32_t{b} >> 3);
                break;
            default: {
                const std::size_t perByte = 8 / bits;
                // Sub-byte pixels fill a byte from its high bits: at 4 bits x = 0 shifts by 4 and
                // x = 1 by 0; at 1 bit x = 0 shifts by 7. The |= relies on the buffer starting
                // zeroed.
                const auto shift = static_cast<unsigned>(8 - bits * (x % perByte + 1));
                out[row + x / perByte] |= static_cast<std::uint8_t>(index.at(rgbOf(p)) << shift);
                break;
            }
            }
        }
    }
    return out;
}

inline void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A new empty folder under the system's temporary folder, removed with all it holds at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvent-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in `pattern` with a unique name and creates that folder.
        path_ = ::mkdtemp(pattern.data());
    }
    // Copying is deleted so only one object ever removes the folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace korvent::testing
