#include "picture_fixtures.h"
#include "reports/png_encoder.h"

#include <gtest/gtest.h>
#include <string>
#include <zlib.h>

namespace korvent::reports {
namespace {

std::uint32_t bigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// The chunks of a PNG file, each checked against its CRC.
std::vector<Chunk> chunksOf(const std::vector<std::uint8_t>& png) {
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(png, at);
        Chunk chunk{std::string(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                png.begin() + static_cast<std::ptrdiff_t>(at + 8)),
                    {png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                     png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length)}};
        const uLong crc = crc32(0L, png.data() + at + 4, length + 4);
        EXPECT_EQ(bigEndian(png, at + 8 + length), crc) << chunk.type;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    return chunks;
}

TEST(EncodePng, WritesSignatureHeaderRowsAndEnd) {
    const RgbImage image = testing::samplePicture(7, 4);
    const std::vector<std::uint8_t> png = EncodePng(image);
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8), signature);

    const std::vector<Chunk> chunks = chunksOf(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, (std::vector<std::uint8_t>{0, 0, 0, 7, 0, 0, 0, 4, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    // Each row: filter byte 0, then red, green, blue of each pixel.
    std::vector<std::uint8_t> rows(4 * (1 + 7 * 3));
    uLongf size = static_cast<uLongf>(rows.size());
    ASSERT_EQ(uncompress(rows.data(), &size, chunks[1].data.data(),
                         static_cast<uLong>(chunks[1].data.size())),
              Z_OK);
    ASSERT_EQ(size, rows.size());
    std::vector<std::uint8_t> expected;
    for (std::size_t y = 0; y < 4; ++y) {
        expected.push_back(0);
        const auto row = image.rgb.begin() + static_cast<std::ptrdiff_t>(y * 21);
        expected.insert(expected.end(), row, row + 21);
    }
    EXPECT_EQ(rows, expected);
}

} // namespace
} // namespace korvent::reports
