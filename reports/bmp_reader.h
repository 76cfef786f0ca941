#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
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

// The largest side, in pixels, of a picture the program reads. The program's own pictures are
// a few hundred pixels a side.
inline constexpr std::uint32_t kMaxPictureSide = 4000;

// The largest picture file, in bytes, the program reads (16 MiB); its own are under 1 MB.
inline constexpr std::uintmax_t kMaxPictureFileBytes = std::uintmax_t{16} << 20;

// The bytes of the file header and the Windows information header a BMP file starts with.
inline constexpr std::size_t kBmpHeaderBytes = 54;

struct BmpSides {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The sides of the picture a BMP file starting with `head` holds, from its first
// kBmpHeaderBytes bytes; nothing when they are not the start of a BMP file with a Windows header
// of 40 bytes or more and sides above 0. The sides are not checked against kMaxPictureSide.
std::optional<BmpSides> readBmpSides(std::span<const std::uint8_t> head);

// Decodes the bytes of a BMP file with a Windows header of 40 bytes or more: 1, 4 and 8 bits per
// pixel with a palette, 16, 24 and 32 bits, uncompressed or with bit masks, rows stored bottom
// up or top down. Nothing for any other file (compressed rows, OS/2 header, cut short, sides
// of 0 or above kMaxPictureSide).
std::optional<RgbImage> readBmp(std::span<const std::uint8_t> file);

// Why a picture file gives no picture.
enum class PictureProblem {
    None,
    Missing,    // no file of that name
    Folder,     // a folder, or a link to one
    NotAFile,   // a pipe, socket or device
    TooLarge,   // above kMaxPictureFileBytes or kMaxPictureSide, or no memory to decode it
    NotABitmap, // not a BMP file readBmp decodes
    Unreadable, // the system refused to open or read it
};

struct PictureRead {
    std::optional<RgbImage> image; // when `problem` is None
    PictureProblem problem = PictureProblem::None;
};

// Reads and decodes the BMP file `file` (links followed). Only a regular file is opened, without
// waiting on it, and its size and header are checked before its pixels are read. Never throws.
PictureRead readBmpFile(const std::filesystem::path& file) noexcept;

// The reason of `problem` in the program's words, e.g. "es una carpeta".
std::string pictureProblemText(PictureProblem problem);

} // namespace korvent::reports
