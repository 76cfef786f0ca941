#include "engine/number_format.h"
#include "engine/number_reading.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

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

// Halves, carries into a new power of ten, values whose 15 digits already round up, values that
// round to zero from below (no "-" is written), and magnitudes with no decimals at all. A tie in
// the binary value itself at the 16th digit goes to the even 15th digit first, as printf rounds.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheRounding, DisplayFormat,
    ::testing::Values(FormatCase{0.125, 2, ",13"}, FormatCase{-0.125, 2, "-,13"},
                      FormatCase{0.35, 1, ",4"}, FormatCase{99.995, 2, "100,"},
                      FormatCase{999.9999999999999, 2, "1000,"}, FormatCase{0.9995, 3, "1,"},
                      FormatCase{9.99499999999999, 2, "9,99"},
                      FormatCase{0.004999999999999999, 2, ",01"},
                      FormatCase{-0.004999999999999999, 2, "-,01"},
                      FormatCase{0.0049999999999999, 2, ","}, FormatCase{-0.0049, 2, ","},
                      FormatCase{-0.0, 2, ","}, FormatCase{5e-324, 3, ","},
                      FormatCase{1234567.8915, 3, "1234567,892"},
                      FormatCase{123456789012345.67, 2, "123456789012346,"},
                      FormatCase{999999999999999.9, 2, "1000000000000000,"},
                      FormatCase{100000000000000.5, 2, "100000000000000,"},
                      FormatCase{100000000000001.5, 2, "100000000000002,"}));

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

// Where the digits change length or the exponent form begins and ends; a binary tie at the 8th
// digit of a single goes to the even 7th.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheDigits, PlainNumberText,
    ::testing::Values(
        PlainCase{9999999.0, true, "9999999"}, PlainCase{16777216.0, true, "1,677722E+07"},
        PlainCase{0.1, true, "0,1"}, PlainCase{-0.0, false, "0"},
        PlainCase{999999999999999.9, false, "1E+15"}, PlainCase{99999.99999999999, false, "100000"},
        PlainCase{-1e-300, false, "-1E-300"}, PlainCase{5e-324, false, "4,94065645841247E-324"},
        PlainCase{1.7976931348623157e308, false, "1,79769313486232E+308"},
        PlainCase{1234567.5, true, "1234568"}, PlainCase{1234568.5, true, "1234568"}));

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

struct ShownCase {
    double value;
    int decimals;
    double shown;
};

class RoundedValue : public ::testing::TestWithParam<ShownCase> {};

// Worked by hand from the 15-digit text: 2.675 is 2.67499999999999982 in binary, 2.67500000000000
// in 15 digits, so 2.68; 0.125 is an exact half and goes away from zero (not to the even 0.12);
// 0.004999999999999999 is 0.00500000000000000 in 15 digits, so 0.01; -0.001 shows as "," and
// reads back as +0.
TEST_P(RoundedValue, IsTheDecimalTheFormatShows) {
    const ShownCase& c = GetParam();
    const double shown = roundedAsShown(c.value, c.decimals);
    EXPECT_EQ(shown, c.shown) << c.value;
    EXPECT_EQ(std::signbit(shown), std::signbit(c.shown)) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundedValue,
    ::testing::Values(
        ShownCase{2.675, 2, 2.68}, ShownCase{-2.675, 2, -2.68}, ShownCase{0.125, 2, 0.13},
        ShownCase{-0.125, 2, -0.13}, ShownCase{60.125, 2, 60.13}, ShownCase{0.35, 1, 0.4},
        ShownCase{9.995, 2, 10.0}, ShownCase{999.9999999999999, 2, 1000.0},
        ShownCase{0.9995, 3, 1.0}, ShownCase{9.99499999999999, 2, 9.99},
        ShownCase{0.004999999999999999, 2, 0.01}, ShownCase{-0.004999999999999999, 2, -0.01},
        ShownCase{0.0049999999999999, 2, 0.0}, ShownCase{-0.001, 2, 0.0}, ShownCase{-0.0, 2, 0.0},
        ShownCase{5e-324, 2, 0.0}, ShownCase{0.1 + 0.2, 2, 0.3}, ShownCase{19.6383, 3, 19.638},
        ShownCase{123456789012345.67, 2, 123456789012346.0}, ShownCase{999999999999999.9, 2, 1e15},
        ShownCase{1.5e20, 2, 1.5e20}));

// The load table's loads: the value "#.##" shows, written as a plain number.
TEST(RoundedNumberText, IsTheShownValueAsAPlainNumber) {
    EXPECT_EQ(roundedNumberText(12.345, 2), "12,35");
    EXPECT_EQ(roundedNumberText(7.0, 2), "7");
    EXPECT_EQ(roundedNumberText(6.996, 2), "7");
    EXPECT_EQ(roundedNumberText(0.5, 2), "0,5");
    EXPECT_EQ(roundedNumberText(0.045, 2), "0,05");
    EXPECT_EQ(roundedNumberText(1200.001, 2), "1200");
    EXPECT_EQ(roundedNumberText(-2.675, 2), "-2,68");
    EXPECT_EQ(roundedNumberText(-0.001, 2), "0");
    EXPECT_EQ(roundedNumberText(0.004999999999999999, 2), "0,01");
    EXPECT_EQ(roundedNumberText(999999999999999.9, 2), "1E+15");
    EXPECT_EQ(roundedNumberText(std::numeric_limits<double>::quiet_NaN(), 2), "0");
}

TEST(RoundedAsShown, NonFiniteValuesReadAsZero) {
    EXPECT_EQ(roundedAsShown(std::numeric_limits<double>::quiet_NaN(), 2), 0.0);
    EXPECT_EQ(roundedAsShown(-std::numeric_limits<double>::infinity(), 3), 0.0);
}

// The display format worked the plain way: printf's 15 significant digits written out as a whole
// number of units of the place after the last one shown, that unit's digit deciding a carry
// through the digit text, and the separator put in.
std::string referenceShown(double value, int decimals) {
    if (!std::isfinite(value)) {
        return "";
    }
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.14e", std::fabs(value));
    const std::string digits = scientific[0] + std::string(scientific + 2, 14);
    const int exponent = std::atoi(scientific + 17);
    const int shift = exponent - 14 + decimals + 1;
    std::string units;
    if (shift >= 0) {
        units = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else if (shift > -15) {
        units = digits.substr(0, static_cast<std::size_t>(15 + shift));
    } else {
        units = "0";
    }
    const bool up = units.back() >= '5';
    units.pop_back();
    if (up) {
        std::size_t i = units.size();
        while (i > 0 && units[i - 1] == '9') {
            units[--i] = '0';
        }
        if (i == 0) {
            units.insert(units.begin(), '1');
        } else {
            ++units[i - 1];
        }
    }
    units.erase(0, units.find_first_not_of('0'));
    const auto places = static_cast<std::size_t>(decimals);
    if (units.size() < places) {
        units.insert(0, places - units.size(), '0');
    }
    const std::string whole = units.substr(0, units.size() - places);
    std::string fraction = units.substr(units.size() - places);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    const bool zero = whole.empty() && fraction.empty();
    return (std::signbit(value) && !zero ? "-" : "") + whole + "," + fraction;
}

// A plain number is printf's "%.15G" ("%.7G" for a single) with the comma; printf writes a
// negative zero as "-0", the program as "0".
std::string referencePlain(double value, int significant) {
    if (!std::isfinite(value)) {
        return "";
    }
    if (value == 0.0) {
        return "0";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*G", significant, value);
    std::string plain = text;
    for (char& c : plain) {
        c = c == '.' ? ',' : c;
    }
    return plain;
}

// Any finite double, values about design figures, decimal halves of the places shown, powers of
// ten, halves of the 15th digit, and magnitudes from 1e-20 to 1e40, each moved a few units in
// the last place either way.
double randomValue(std::mt19937_64& random) {
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> ulps(-3, 3);
    double x = 0.0;
    switch (kind(random)) {
    case 0:
        do {
            x = std::bit_cast<double>(random());
        } while (!std::isfinite(x));
        break;
    case 1:
        x = std::uniform_real_distribution<double>(0.0, 2000.0)(random);
        break;
    case 2:
        x = (static_cast<double>(random() % 10000000) + 0.5) /
            std::pow(10.0, static_cast<double>(1 + random() % 3));
        break;
    case 3:
        x = std::pow(10.0, static_cast<double>(static_cast<int>(random() % 40) - 16));
        break;
    case 4:
        x = (1e14 + static_cast<double>(random() % 900000000000000) + 0.5) *
            std::pow(10.0, static_cast<double>(static_cast<int>(random() % 40) - 34));
        break;
    default:
        x = std::pow(10.0, std::uniform_real_distribution<double>(-20.0, 40.0)(random));
        break;
    }
    for (int step = ulps(random); step != 0; step += step > 0 ? -1 : 1) {
        x = std::nextafter(x, step > 0 ? std::numeric_limits<double>::infinity() : 0.0);
    }
    return random() % 2 == 0 ? x : -x;
}

TEST(NumberFormats, AgreeWithThePlainReferenceOnRandomValues) {
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 200000; ++i) {
        const double x = randomValue(random);
        for (const int decimals : {1, 2, 3}) {
            const std::string text = referenceShown(x, decimals);
            ASSERT_EQ(formatDecimals(x, decimals), text) << std::hexfloat << x;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(roundedAsShown(x, decimals)),
                      std::bit_cast<std::uint64_t>(readProgramNumber(text)))
                << std::hexfloat << x << " " << text;
            ASSERT_EQ(roundedNumberText(x, decimals), referencePlain(readProgramNumber(text), 15))
                << std::hexfloat << x << " " << text;
        }
        ASSERT_EQ(numberText(x), referencePlain(x, 15)) << std::hexfloat << x;
        if (std::fabs(x) <= static_cast<double>(FLT_MAX)) {
            const auto single = static_cast<float>(x);
            ASSERT_EQ(numberText(single), referencePlain(static_cast<double>(single), 7))
                << std::hexfloat << single;
        }
    }
}

} // namespace
} // namespace korvent
