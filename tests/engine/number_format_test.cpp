#include "engine/number_format.h"

#include <gtest/gtest.h>

namespace korvent {
namespace {

struct FormatCase {
    double value;
    int decimals;
    const char* text;
};

class DisplayFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DisplayFormat, RoundsHalvesAwayFromZeroWithTheComma) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatDecimals(c.value, c.decimals), c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayFormat,
    ::testing::Values(FormatCase{0.62, 2, ",62"}, FormatCase{5.0, 2, "5,"}, FormatCase{0.0, 2, ","},
                      FormatCase{2.675, 2, "2,68"}, FormatCase{1.005, 2, "1,01"},
                      FormatCase{139.95, 2, "139,95"}, FormatCase{240.0, 2, "240,"},
                      FormatCase{4.2949, 2, "4,29"}, FormatCase{9.995, 2, "10,"},
                      FormatCase{0.0873, 3, ",087"}, FormatCase{0.08725, 3, ",087"},
                      FormatCase{0.0005, 3, ",001"}, FormatCase{0.0004, 3, ","},
                      FormatCase{-2.675, 2, "-2,68"}, FormatCase{-0.5, 2, "-,5"},
                      FormatCase{-0.001, 2, ","}, FormatCase{12345678.126, 2, "12345678,13"},
                      FormatCase{1e20, 2, "100000000000000000000,"}, FormatCase{0.45, 1, ",5"},
                      FormatCase{0.96, 1, "1,"}, FormatCase{2.0166, 2, "2,02"}));

struct PlainCase {
    double value;
    bool single;
    const char* text;
};

class PlainNumberText : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumberText, ShortestFormWithTheComma) {
    const PlainCase& c = GetParam();
    const std::string text =
        c.single ? numberText(static_cast<float>(c.value)) : numberText(c.value);
    EXPECT_EQ(text, c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainNumberText,
    ::testing::Values(
        PlainCase{0.76, true, "0,76"}, PlainCase{0.76, false, "0,76"}, PlainCase{4.1, true, "4,1"},
        PlainCase{120.0, true, "120"}, PlainCase{3.0, false, "3"}, PlainCase{0.0, false, "0"},
        PlainCase{1.0 / 3.0, false, "0,333333333333333"}, PlainCase{1.0 / 3.0, true, "0,3333333"},
        PlainCase{-2.5, false, "-2,5"}, PlainCase{1e15, false, "1E+15"},
        PlainCase{123456789012345.0, false, "123456789012345"}, PlainCase{1e7, true, "1E+07"},
        PlainCase{0.0001, false, "0,0001"}, PlainCase{0.00001, false, "1E-05"},
        PlainCase{1.5e-7, false, "1,5E-07"}, PlainCase{0.1 + 0.2, false, "0,3"}));

TEST(NumberText, WholeNumbers) {
    EXPECT_EQ(numberText(std::int16_t{280}), "280");
    EXPECT_EQ(numberText(std::int32_t{-30500}), "-30500");
}

TEST(NumberText, NonFiniteValuesGiveNoDigits) {
    EXPECT_EQ(formatDecimals(std::numeric_limits<double>::quiet_NaN(), 2), "");
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), "");
}

// The fire factor is below 1: the "0" supplies the digit the format leaves out.
TEST(FireFactorText, IsWrittenAfterAZero) {
    EXPECT_EQ(fireFactorText(Slot<double>{0.4544}), "0,45");
    EXPECT_EQ(fireFactorText(Slot<double>{0.555}), "0,56");
    EXPECT_EQ(fireFactorText(Slot<double>{}), "0");
}

// The nominal sheets 0.8, 0.9, 1 and 1.2 mm are held as design thicknesses 0.04 mm thinner.
TEST(NominalThicknessText, AddsBackTheFourHundredths) {
    EXPECT_EQ(nominalThicknessText(0.76f), ",8");
    EXPECT_EQ(nominalThicknessText(0.86f), ",9");
    EXPECT_EQ(nominalThicknessText(0.96f), "1,");
    EXPECT_EQ(nominalThicknessText(1.16f), "1,2");
}

// The value the program goes on with after showing it: 172.8 stays, 61.5906 becomes 61.59 in
// "#.##", 19.6383 becomes 19.638 in "#.###", and a half is rounded away from zero.
TEST(RoundedAsShown, IsTheShownValueReadBack) {
    EXPECT_EQ(roundedAsShown(172.8, 2), 172.8);
    EXPECT_EQ(roundedAsShown(61.5906, 2), 61.59);
    EXPECT_EQ(roundedAsShown(19.6383, 3), 19.638);
    EXPECT_EQ(roundedAsShown(2.675, 2), 2.68);
    EXPECT_EQ(roundedAsShown(-0.001, 2), 0.0);
}

} // namespace
} // namespace korvent
