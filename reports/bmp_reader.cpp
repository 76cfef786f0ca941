#include "reports/bmp_reader.h"

#include "files/file_descriptor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace korvent::reports {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kUncompressed = 0; // BI_RGB
constexpr std::uint32_t kBitMasks = 3;     // BI_BITFIELDS

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// One colour channel of a packed pixel, by its bit mask, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;

    std::uint8_t of(std::uint32_t pixel) const {
        if (mask == 0) {
            return 0;
        }
        const int shift = std::countr_zero(mask);
        const std::uint32_t top = mask >> shift;
        const std::uint64_t value = (pixel & mask) >> shift;
        return static_cast<std::uint8_t>(value * 255u / top);
    }
};

struct Layout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool topDown = false;
    std::uint16_t bits = 0;
    std::size_t stride = 0; // bytes per stored row
    std::size_t pixels = 0; // where the rows start
    std::array<Channel, 3> masks{};
    std::vector<std::array<std::uint8_t, 3>> palette; // red, green, blue
};

// Masks of packed 16- and 32-bit pixels: those of the file, or the uncompressed defaults.
bool readMasks(std::span<const std::uint8_t> file, std::uint32_t compression, Layout& layout) {
    if (compression == kBitMasks) {
        constexpr std::size_t at = kFileHeaderSize + 40;
        if (file.size() < at + 12) {
            return false;
        }
        layout.masks = {Channel{readU32(file, at)}, Channel{readU32(file, at + 4)},
                        Channel{readU32(file, at + 8)}};
        return true;
    }
    if (layout.bits == 16) {
        layout.masks = {Channel{0x7C00u}, Channel{0x03E0u}, Channel{0x001Fu}};
    } else {
        layout.masks = {Channel{0xFF0000u}, Channel{0x00FF00u}, Channel{0x0000FFu}};
    }
    return true;
}

bool readPalette(std::span<const std::uint8_t> file, std::uint32_t headerSize,
                 std::uint32_t coloursUsed, Layout& layout) {
    const std::size_t full = std::size_t{1} << layout.bits;
    const std::size_t count = coloursUsed == 0 || coloursUsed > full ? full : coloursUsed;
    const std::size_t at = kFileHeaderSize + headerSize;
    if (file.size() < at + 4 * count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = at + 4 * i; // blue, green, red, unused
        layout.palette.push_back({file[entry + 2], file[entry + 1], file[entry]});
    }
    return true;
}

std::optional<Layout> readLayout(std::span<const std::uint8_t> file) {
    const std::optional<BmpSides> sides = readBmpSides(file);
    if (!sides || sides->width > kMaxPictureSide || sides->height > kMaxPictureSide) {
        return std::nullopt;
    }
    const std::uint32_t headerSize = readU32(file, 14);
    const std::uint32_t compression = readU32(file, 30);
    Layout layout;
    layout.width = sides->width;
    layout.height = sides->height;
    layout.topDown = static_cast<std::int32_t>(readU32(file, 22)) < 0;
    layout.bits = readU16(file, 28);
    layout.pixels = readU32(file, 10);
    if (headerSize > file.size()) {
        return std::nullopt;
    }
    const bool paletted = layout.bits == 1 || layout.bits == 4 || layout.bits == 8;
    const bool packed = layout.bits == 16 || layout.bits == 32;
    const bool valid =
        (compression == kUncompressed && (paletted || packed || layout.bits == 24)) ||
        (compression == kBitMasks && packed);
    if (!valid) {
        return std::nullopt;
    }
    if (paletted && !readPalette(file, headerSize, readU32(file, 46), layout)) {
        return std::nullopt;
    }
    if (packed && !readMasks(file, compression, layout)) {
        return std::nullopt;
    }
    layout.stride = (std::size_t{layout.width} * layout.bits + 31) / 32 * 4;
    if (layout.pixels > file.size() ||
        (file.size() - layout.pixels) / layout.stride < layout.height) {
        return std::nullopt;
    }
    return layout;
}

std::array<std::uint8_t, 3> pixelAt(std::span<const std::uint8_t> row, std::size_t x,
                                    const Layout& layout) {
    switch (layout.bits) {
    case 24:
        return {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
    case 16:
    case 32: {
        const std::size_t bytes = layout.bits / 8u;
        std::uint32_t pixel = 0;
        for (std::size_t b = 0; b < bytes; ++b) {
            pixel |= static_cast<std::uint32_t>(row[bytes * x + b]) << (8 * b);
        }
        return {layout.masks[0].of(pixel), layout.masks[1].of(pixel), layout.masks[2].of(pixel)};
    }
    default: {
        const std::size_t perByte = 8u / layout.bits;
        const std::uint8_t byte = row[x / perByte];
        const auto shift = static_cast<unsigned>(8 - layout.bits * (x % perByte + 1));
        const std::size_t index = (byte >> shift) & ((1u << layout.bits) - 1u);
        if (index >= layout.palette.size()) {
            return {0, 0, 0};
        }
        return layout.palette[index];
    }
    }
}

// Reads from `fd` into `bytes` until it is full or the file ends; the errno of a failed read,
// or 0.
int readUpTo(int fd, std::vector<std::uint8_t>& bytes, std::size_t& filled) {
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return 0;
}

PictureProblem problemOfType(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return PictureProblem::Folder;
    }
    if (!S_ISREG(status.st_mode)) {
        return PictureProblem::NotAFile;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxPictureFileBytes) {
        return PictureProblem::TooLarge;
    }
    return PictureProblem::None;
}

PictureRead readBmpFileThrowing(const std::filesystem::path& file) {
    // The type is checked before the file is opened, so that no device is opened at all, and
    // again on the open file, which may have been replaced in between. O_NONBLOCK keeps the open
    // of a pipe from waiting for a writer.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return {std::nullopt, errno == ENOENT || errno == ENOTDIR ? PictureProblem::Missing
                                                                  : PictureProblem::Unreadable};
    }
    if (const PictureProblem problem = problemOfType(status); problem != PictureProblem::None) {
        return {std::nullopt, problem};
    }
    const files::FileDescriptor in(
        ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) {
        return {std::nullopt,
                errno == ENOENT ? PictureProblem::Missing : PictureProblem::Unreadable};
    }
    if (::fstat(in.get(), &status) != 0) {
        return {std::nullopt, PictureProblem::Unreadable};
    }
    if (const PictureProblem problem = problemOfType(status); problem != PictureProblem::None) {
        return {std::nullopt, problem};
    }
    std::vector<std::uint8_t> bytes(kBmpHeaderBytes);
    std::size_t filled = 0;
    if (readUpTo(in.get(), bytes, filled) != 0) {
        return {std::nullopt, PictureProblem::Unreadable};
    }
    const std::optional<BmpSides> sides =
        readBmpSides(std::span<const std::uint8_t>(bytes).first(filled));
    if (!sides) {
        return {std::nullopt, PictureProblem::NotABitmap};
    }
    if (sides->width > kMaxPictureSide || sides->height > kMaxPictureSide) {
        return {std::nullopt, PictureProblem::TooLarge};
    }
    // One byte more than the limit tells a file that grew past it since fstat.
    bytes.resize(std::max<std::size_t>(static_cast<std::size_t>(status.st_size), kBmpHeaderBytes) +
                 1);
    if (readUpTo(in.get(), bytes, filled) != 0) {
        return {std::nullopt, PictureProblem::Unreadable};
    }
    if (filled > kMaxPictureFileBytes) {
        return {std::nullopt, PictureProblem::TooLarge};
    }
    bytes.resize(filled);
    std::optional<RgbImage> image = readBmp(bytes);
    if (!image) {
        return {std::nullopt, PictureProblem::NotABitmap};
    }
    return {std::move(image), PictureProblem::None};
}

} // namespace

std::optional<BmpSides> readBmpSides(std::span<const std::uint8_t> head) {
    if (head.size() < kBmpHeaderBytes || head[0] != 'B' || head[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t headerSize = readU32(head, 14);
    const auto width = static_cast<std::int32_t>(readU32(head, 18));
    const auto height = static_cast<std::int32_t>(readU32(head, 22));
    if (headerSize < 40 || width <= 0 || height == 0 || height == INT32_MIN) {
        return std::nullopt;
    }
    return BmpSides{static_cast<std::uint32_t>(width),
                    static_cast<std::uint32_t>(height < 0 ? -height : height)};
}

std::optional<RgbImage> readBmp(std::span<const std::uint8_t> file) {
    const std::optional<Layout> layout = readLayout(file);
    if (!layout) {
        return std::nullopt;
    }
    RgbImage image;
    image.width = layout->width;
    image.height = layout->height;
    image.rgb.reserve(std::size_t{image.width} * image.height * 3);
    for (std::size_t y = 0; y < image.height; ++y) {
        const std::size_t stored = layout->topDown ? y : image.height - 1 - y;
        const auto row = file.subspan(layout->pixels + stored * layout->stride, layout->stride);
        for (std::size_t x = 0; x < image.width; ++x) {
            const auto rgb = pixelAt(row, x, *layout);
            image.rgb.insert(image.rgb.end(), rgb.begin(), rgb.end());
        }
    }
    return image;
}

PictureRead readBmpFile(const std::filesystem::path& file) noexcept {
    try {
        return readBmpFileThrowing(file);
    } catch (const std::bad_alloc&) {
        return {std::nullopt, PictureProblem::TooLarge};
    }
}

std::string pictureProblemText(PictureProblem problem) {
    switch (problem) {
    case PictureProblem::None:
        return {};
    case PictureProblem::Missing:
        return "no existe";
    case PictureProblem::Folder:
        return "es una carpeta";
    case PictureProblem::NotAFile:
        return "no es un fichero normal";
    case PictureProblem::TooLarge:
        return "es demasiado grande (más de 16 MiB o de 4000 × 4000 píxeles)";
    case PictureProblem::NotABitmap:
        return "no es una imagen BMP que el programa sepa leer";
    case PictureProblem::Unreadable:
        return "no se puede leer";
    }
    return {};
}

} // namespace korvent::reports
