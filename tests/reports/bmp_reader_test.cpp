#include "picture_fixtures.h"
#include "reports/bmp_reader.h"

#include <gtest/gtest.h>

namespace korvent::reports {
namespace {

using testing::bmpFile;
using testing::BmpKind;
using testing::samplePicture;

// A picture of black and white only, for the two-colour palette.
RgbImage blackAndWhite() {
    RgbImage image{9, 2, {}};
    for (std::size_t i = 0; i < 18; ++i) {
        const std::uint8_t v = i % 3 == 0 ? 255 : 0;
        image.rgb.insert(image.rgb.end(), {v, v, v});
    }
    return image;
}

// The picture as 5 bits a channel give it back.
RgbImage fiveBitChannels(RgbImage image) {
    for (std::uint8_t& c : image.rgb) {
        c = static_cast<std::uint8_t>((c >> 3) * 255 / 31);
    }
    return image;
}

struct KindCase {
    const char* name;
    BmpKind kind;
    RgbImage image;
    RgbImage expected;
};

class BmpKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(BmpKinds, GiveTheirPixelsTopRowFirst) {
    const auto file = bmpFile(GetParam().image, GetParam().kind);
    const std::optional<RgbImage> read = ReadBmp(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BmpKinds,
    ::testing::Values(
        KindCase{"Rgb24", BmpKind::Rgb24, samplePicture(), samplePicture()},
        KindCase{"Rgb24RowPadding", BmpKind::Rgb24, samplePicture(7, 4), samplePicture(7, 4)},
        KindCase{"Rgb24TopDown", BmpKind::Rgb24TopDown, samplePicture(), samplePicture()},
        KindCase{"Rgb32", BmpKind::Rgb32, samplePicture(), samplePicture()},
        KindCase{"Masks32", BmpKind::Masks32, samplePicture(), samplePicture()},
        KindCase{"Rgb16", BmpKind::Rgb16, samplePicture(), fiveBitChannels(samplePicture())},
        KindCase{"Palette8", BmpKind::Palette8, samplePicture(), samplePicture()},
        KindCase{"Palette4", BmpKind::Palette4, samplePicture(), samplePicture()},
        KindCase{"Palette1", BmpKind::Palette1, blackAndWhite(), blackAndWhite()}),
    [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

struct DamageCase {
    const char* name;
    void (*damage)(std::vector<std::uint8_t>&);
};

class DamagedBmp : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBmp, ReadsAsNoPicture) {
    auto file = bmpFile(samplePicture(), BmpKind::Rgb24);
    GetParam().damage(file);
    EXPECT_FALSE(ReadBmp(file));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedBmp,
    ::testing::Values(
        DamageCase{"Empty", [](std::vector<std::uint8_t>& f) { f.clear(); }},
        DamageCase{"NotABitmap", [](std::vector<std::uint8_t>& f) { f[0] = 'P'; }},
        DamageCase{"CutShort", [](std::vector<std::uint8_t>& f) { f.resize(f.size() - 1); }},
        DamageCase{"HeaderOnly", [](std::vector<std::uint8_t>& f) { f.resize(54); }},
        DamageCase{"RunLengthCompressed", [](std::vector<std::uint8_t>& f) { f[30] = 1; }},
        DamageCase{"OS2Header", [](std::vector<std::uint8_t>& f) { f[14] = 12; }},
        DamageCase{"ZeroWidth",
                   [](std::vector<std::uint8_t>& f) { f[18] = f[19] = f[20] = f[21] = 0; }},
        DamageCase{"ZeroHeight",
                   [](std::vector<std::uint8_t>& f) { f[22] = f[23] = f[24] = f[25] = 0; }},
        DamageCase{"HugeWidth", [](std::vector<std::uint8_t>& f) { f[21] = 0x7F; }},
        DamageCase{"PixelsPastTheEnd", [](std::vector<std::uint8_t>& f) { f[12] = 0x7F; }},
        DamageCase{"TwoBitsAPixel", [](std::vector<std::uint8_t>& f) { f[28] = 2; }}),
    [](const ::testing::TestParamInfo<DamageCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace korvent::reports
