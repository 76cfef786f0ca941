#include "picture_fixtures.h"
#include "reports/bmp_reader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    const std::optional<RgbImage> read = readBmp(file);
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
    EXPECT_FALSE(readBmp(file));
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

struct SidesCase {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    bool read;
};

class PictureSides : public ::testing::TestWithParam<SidesCase> {};

TEST_P(PictureSides, AreReadUpTo4000Pixels) {
    const auto file = bmpFile(samplePicture(GetParam().width, GetParam().height), BmpKind::Rgb24);
    const std::optional<BmpSides> sides = readBmpSides(file);
    ASSERT_TRUE(sides);
    EXPECT_EQ(sides->width, GetParam().width);
    EXPECT_EQ(sides->height, GetParam().height);
    EXPECT_EQ(readBmp(file).has_value(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, PictureSides,
    ::testing::Values(SidesCase{"Wide4000", 4000, 1, true}, SidesCase{"High4000", 1, 4000, true},
                      SidesCase{"Wide4001", 4001, 1, false}, SidesCase{"High4001", 1, 4001, false}),
    [](const ::testing::TestParamInfo<SidesCase>& p) { return std::string(p.param.name); });

namespace fs = std::filesystem;

// A BMP file of 6 × 2 pixels at `file`, grown with a hole to `size` bytes when given.
void writeBitmap(const fs::path& file, std::uintmax_t size = 0) {
    testing::writeFile(file, bmpFile(samplePicture(6, 2), BmpKind::Rgb24));
    if (size != 0) {
        fs::resize_file(file, size);
    }
}

// A header of a 1-bit picture of 16384 × 16384 pixels (32 MiB of pixels), cut after the
// palette.
void writeHugeHeader(const fs::path& file) {
    auto bytes = bmpFile(RgbImage{1, 1, {0, 0, 0}}, BmpKind::Palette1);
    for (const std::size_t at : {18u, 22u}) {
        bytes[at] = 0x00;
        bytes[at + 1] = 0x40;
    }
    testing::writeFile(file, bytes);
}

struct PictureFileCase {
    const char* name;
    void (*make)(const fs::path& file);
    PictureProblem problem;
};

class PictureFiles : public ::testing::TestWithParam<PictureFileCase> {};

// Only a regular file is read, and only when its size and header are within the limits; a pipe
// is neither waited on nor read.
TEST_P(PictureFiles, GiveTheirPictureOrTheirProblem) {
    const testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "i1.bmp";
    GetParam().make(file);
    const PictureRead read = readBmpFile(file);
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_EQ(read.image.has_value(), GetParam().problem == PictureProblem::None);
    if (read.image) {
        EXPECT_EQ(*read.image, samplePicture(6, 2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PictureFiles,
    ::testing::Values(
        PictureFileCase{"Bitmap", [](const fs::path& f) { writeBitmap(f); }, PictureProblem::None},
        PictureFileCase{"BitmapOf16MiB",
                        [](const fs::path& f) { writeBitmap(f, kMaxPictureFileBytes); },
                        PictureProblem::None},
        PictureFileCase{"LinkToABitmap",
                        [](const fs::path& f) {
                            writeBitmap(f.parent_path() / "real.bmp");
                            fs::create_symlink("real.bmp", f);
                        },
                        PictureProblem::None},
        PictureFileCase{"Missing", [](const fs::path&) {}, PictureProblem::Missing},
        PictureFileCase{"DanglingLink",
                        [](const fs::path& f) { fs::create_symlink("nowhere.bmp", f); },
                        PictureProblem::Missing},
        PictureFileCase{"Folder", [](const fs::path& f) { fs::create_directory(f); },
                        PictureProblem::Folder},
        PictureFileCase{"LinkToAFolder",
                        [](const fs::path& f) { fs::create_directory_symlink(f.parent_path(), f); },
                        PictureProblem::Folder},
        PictureFileCase{"Pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); },
                        PictureProblem::NotAFile},
        PictureFileCase{"LinkToADevice",
                        [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                        PictureProblem::NotAFile},
        PictureFileCase{"Above16MiB",
                        [](const fs::path& f) { writeBitmap(f, kMaxPictureFileBytes + 1); },
                        PictureProblem::TooLarge},
        PictureFileCase{"HugeSidesInASmallFile", writeHugeHeader, PictureProblem::TooLarge},
        PictureFileCase{"NotABitmap",
                        [](const fs::path& f) {
                            testing::writeFile(f, {'n', 'o'});
                        },
                        PictureProblem::NotABitmap},
        PictureFileCase{"HeaderOnly",
                        [](const fs::path& f) {
                            auto bytes = bmpFile(samplePicture(6, 2), BmpKind::Rgb24);
                            bytes.resize(kBmpHeaderBytes);
                            testing::writeFile(f, bytes);
                        },
                        PictureProblem::NotABitmap}),
    [](const ::testing::TestParamInfo<PictureFileCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace korvent::reports
