#include "engine/number_format.h"

#include "engine/assert.h"
#include "engine/number_reading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>

namespace korvent {
namespace {

// Significant digits of the text of a double and of a single.
constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// The display formats keep at most this many decimals ("#.###" is the longest the program uses).
constexpr int kMaxDecimals = 9;

// Longest display-format text: a sign, 309 whole digits, the separator and the decimals.
constexpr std::size_t kLongestShown = 1 + 309 + 1 + kMaxDecimals;

// Longest plain number text: "-1,23456789012345E-300" and "-0,000123456789012345" fit.
constexpr std::size_t kLongestPlain = 32;

// Products of a 53-bit mantissa and a power of five, exact up to 5^27 (below 2^116).
__extension__ typedef unsigned __int128 Wide;

template <std::size_t N> constexpr std::array<std::uint64_t, N> powersOf(std::uint64_t base) {
    std::array<std::uint64_t, N> powers{};
    std::uint64_t power = 1;
    for (std::size_t i = 0; i < N; ++i) {
        powers[i] = power;
        power = i + 1 < N ? power * base : power;
    }
    return powers;
}
constexpr auto kPowersOf5 = powersOf<28>(5);
constexpr auto kPowersOf10 = powersOf<20>(10);

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOf10{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Powers of ten 1e-13 to 1e16, near enough for a first guess of a value's first digit.
constexpr int kFirstGuessPower = -13;
constexpr int kLastGuessPower = 16;
constexpr auto kGuessPowersOf10 = [] {
    std::array<double, kLastGuessPower - kFirstGuessPower + 1> powers{};
    double power = 1.0;
    for (int i = 0; i > kFirstGuessPower; --i) {
        power /= 10.0;
    }
    for (double& p : powers) {
        p = power;
        power *= 10.0;
    }
    return powers;
}();

// |value| rounded to `significant` decimal digits, a half to the even digit on the exact binary
// value (as printf's "%.*e" and {fmt} round): |value| ~ digits x 10^(exponent + 1 -
// significant).
struct DecimalDigits {
    bool negative = false;
    std::uint64_t digits = 0; // exactly `significant` digits; 0 for a zero value
    int exponent = 0;         // power of ten of the first digit
};

// The digits by integer arithmetic: |value| = m x 2^k, so |value| x 10^s = m x 5^s x 2^(k+s), one
// exact product shifted right with the rounding read off the bits shifted out. False where the
// table of powers of five does not reach (zero, subnormals, magnitudes outside about 1e-13 to
// 10^significant); the printed digits serve there.
bool exactDigits(double value, int significant, DecimalDigits& out) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff) {
        return false;
    }
    constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
    const std::uint64_t m = (bits & (kHiddenBit - 1)) | kHiddenBit;
    const int k = biased - 1075;
    // floor(log10(2^(k + 52))) is the power of ten of the first digit or one less; a comparison
    // with the next power settles it in all but the rarest cases, which the loop corrects.
    int exponent = ((k + 52) * 78913) >> 18;
    if (exponent >= kFirstGuessPower && exponent < kLastGuessPower &&
        std::fabs(value) >=
            kGuessPowersOf10[static_cast<std::size_t>(exponent + 1 - kFirstGuessPower)]) {
        ++exponent;
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int s = significant - 1 - exponent;
        const int shift = -(k + s);
        if (s < 0 || s >= static_cast<int>(kPowersOf5.size()) || shift < 1 || shift > 127) {
            return false;
        }
        const Wide scaled = Wide{m} * kPowersOf5[static_cast<std::size_t>(s)];
        Wide rounded = scaled >> shift;
        const Wide rest = scaled - (rounded << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (rounded & 1) != 0)) {
            ++rounded;
        }
        if (rounded >= kPowersOf10[static_cast<std::size_t>(significant)]) {
            ++exponent;
        } else if (rounded < kPowersOf10[static_cast<std::size_t>(significant - 1)]) {
            --exponent;
        } else {
            out = {value < 0.0, static_cast<std::uint64_t>(rounded), exponent};
            return true;
        }
    }
    return false;
}

// The digits as {fmt} prints them in scientific form (correctly rounded, as printf's "%.*e"), for
// the values the exact product does not cover. {fmt} rather than std::to_chars, whose
// floating-point form not every standard library of the program's builds has.
DecimalDigits printedDigits(double value, int significant) {
    char buffer[64];
    const auto written = fmt::format_to_n(buffer, sizeof buffer, "{:.{}e}", value, significant - 1);
    DecimalDigits result;
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            result.digits = result.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, written.out, result.exponent);
    return result;
}

DecimalDigits decimalDigits(double value, int significant) {
    DecimalDigits result;
    if (!exactDigits(value, significant, result)) {
        result = printedDigits(value, significant);
    }
    return result;
}

// Number of decimal digits of `number`; 0 for 0.
int digitCount(std::uint64_t number) {
    int count = 0;
    while (count < static_cast<int>(kPowersOf10.size()) &&
           number >= kPowersOf10[static_cast<std::size_t>(count)]) {
        ++count;
    }
    return count;
}

// Writes the last `count` digits of `number` (leading zeros included) to end at `end`; returns
// what is left of the number.
std::uint64_t writeDigitsBefore(char* end, std::uint64_t number, int count) {
    for (int i = 0; i < count; ++i) {
        *--end = static_cast<char>('0' + number % 10);
        number /= 10;
    }
    return number;
}

char* writeZeros(char* out, int count) {
    for (int i = 0; i < count; ++i) {
        *out++ = '0';
    }
    return out;
}

// A finite value as a display format shows it: the sign, `scaled` x 10^-places, and for
// magnitudes of 10^15 and more `zeros` zeros after the digits (the text then has no decimals).
struct Shown {
    bool negative = false;
    std::uint64_t scaled = 0; // at most 10^15, so a double holds it exactly
    int places = 0;           // decimals written, trailing zeros dropped
    int zeros = 0;
};

// The 15-digit text of `value` cut after `decimals` places, a half rounded away from zero.
Shown shownValue(double value, int decimals) {
    const DecimalDigits d = decimalDigits(value, kDoubleDigits);
    const int fractionDigits = kDoubleDigits - 1 - d.exponent;
    Shown shown;
    if (fractionDigits < 0) {
        shown.scaled = d.digits;
        shown.zeros = -fractionDigits;
    } else if (fractionDigits <= decimals) {
        shown.scaled = d.digits;
        shown.places = fractionDigits;
    } else {
        // Digits beyond the last place shown: 16 or more leave less than half of that place.
        const int dropped = fractionDigits - decimals;
        if (dropped <= kDoubleDigits) {
            const std::uint64_t unit = kPowersOf10[static_cast<std::size_t>(dropped)];
            shown.scaled = d.digits / unit + (d.digits % unit >= unit / 2 ? 1 : 0);
        }
        shown.places = decimals;
    }
    while (shown.places > 0 && shown.scaled % 10 == 0) {
        shown.scaled /= 10;
        --shown.places;
    }
    shown.negative = d.negative && shown.scaled != 0;
    return shown;
}

// Writes the text of `value` in a display format at `out` (nothing for a value that is not
// finite); returns its length.
std::size_t writeDecimals(double value, int decimals, char* out) {
    if (!std::isfinite(value)) {
        return 0;
    }
    KORVENT_ASSERT(decimals >= 0 && decimals <= kMaxDecimals,
                   "a display format keeps from 0 to 9 decimals");
    const Shown shown = shownValue(value, decimals);
    char* p = out;
    if (shown.negative) {
        *p++ = '-';
    }
    // Whole digits, the zeros of a large magnitude, the separator, then exactly `places`
    // decimals (",005" has two leading zeros among them).
    const int wholeDigits = std::max(digitCount(shown.scaled) - shown.places, 0);
    char* separator = writeZeros(p + wholeDigits, shown.zeros);
    *separator = kDecimalSeparator;
    char* end = separator + 1 + shown.places;
    const std::uint64_t whole = writeDigitsBefore(end, shown.scaled, shown.places);
    writeDigitsBefore(p + wholeDigits, whole, wholeDigits);
    return static_cast<std::size_t>(end - out);
}

std::string plainText(double value, int significant) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (value == 0.0) {
        return "0";
    }
    const DecimalDigits d = decimalDigits(value, significant);
    std::uint64_t trimmed = d.digits; // not 0: the value is not
    int count = significant;
    while (trimmed % 10 == 0) {
        trimmed /= 10;
        --count;
    }
    char text[kLongestPlain];
    char* p = text;
    if (d.negative) {
        *p++ = '-';
    }
    if (d.exponent < -4 || d.exponent >= significant) {
        // Exponent form: "1,5E+15", "1E-05".
        const std::uint64_t first = writeDigitsBefore(p + count + 1, trimmed, count - 1);
        *p = static_cast<char>('0' + first);
        p += 1;
        if (count > 1) {
            *p = kDecimalSeparator;
            p += count;
        }
        *p++ = 'E';
        *p++ = d.exponent < 0 ? '-' : '+';
        const int power = std::abs(d.exponent);
        if (power < 10) {
            *p++ = '0';
        }
        p = std::to_chars(p, text + sizeof text, power).ptr;
    } else if (d.exponent < 0) {
        *p++ = '0';
        *p++ = kDecimalSeparator;
        p = writeZeros(p, -d.exponent - 1) + count;
        writeDigitsBefore(p, trimmed, count);
    } else {
        const int whole = d.exponent + 1;
        if (count <= whole) {
            p = writeZeros(p + count, whole - count);
            writeDigitsBefore(p - (whole - count), trimmed, count);
        } else {
            char* separator = p + whole;
            p = separator + 1 + (count - whole);
            const std::uint64_t wholePart = writeDigitsBefore(p, trimmed, count - whole);
            *separator = kDecimalSeparator;
            writeDigitsBefore(separator, wholePart, whole);
        }
    }
    return std::string(text, p);
}

} // namespace

std::string formatDecimals(double value, int decimals) {
    char text[kLongestShown];
    return std::string(text, writeDecimals(value, decimals, text));
}

std::string numberText(double value) {
    return plainText(value, kDoubleDigits);
}

std::string numberText(float value) {
    return plainText(static_cast<double>(value), kSingleDigits);
}

std::string numberText(std::int64_t value) {
    return std::to_string(value);
}

double roundedAsShown(double value, int decimals) {
    if (!std::isfinite(value)) {
        return 0.0; // the format writes nothing, which reads 0
    }
    KORVENT_ASSERT(decimals >= 0 && decimals <= kMaxDecimals,
                   "a display format keeps from 0 to 9 decimals");
    const Shown shown = shownValue(value, decimals);
    if (shown.zeros >= static_cast<int>(kExactPowersOf10.size())) {
        // Beyond 1e37 the shown text has more digits than any design figure; it is read back.
        return readProgramNumber(formatDecimals(value, decimals));
    }
    // Both operands are exact, so the one rounding of the division (or product) gives the double
    // nearest the shown decimal, as reading its text does.
    const auto scaled = static_cast<double>(shown.scaled);
    const double magnitude =
        shown.zeros > 0 ? scaled * kExactPowersOf10[static_cast<std::size_t>(shown.zeros)]
                        : scaled / kExactPowersOf10[static_cast<std::size_t>(shown.places)];
    return shown.negative ? -magnitude : magnitude;
}

std::string roundedNumberText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return "0";
    }
    KORVENT_ASSERT(decimals >= 0 && decimals <= kMaxDecimals,
                   "a display format keeps from 0 to 9 decimals");
    const Shown shown = shownValue(value, decimals);
    // A decimal of at most 15 digits comes back unchanged from the double nearest it in 15
    // digits, so the plain text is the shown digits, as long as no exponent form is due (values
    // from 1e-4 to below 1e15).
    if (shown.zeros > 0 || shown.places > 4 ||
        shown.scaled >= kPowersOf10[static_cast<std::size_t>(kDoubleDigits)]) {
        return numberText(roundedAsShown(value, decimals));
    }
    if (shown.scaled == 0) {
        return "0";
    }
    char text[kLongestPlain];
    char* p = text;
    if (shown.negative) {
        *p++ = '-';
    }
    const int wholeDigits = std::max(digitCount(shown.scaled) - shown.places, 1); // "0,05"
    char* end = p + wholeDigits + (shown.places > 0 ? 1 + shown.places : 0);
    const std::uint64_t whole = writeDigitsBefore(end, shown.scaled, shown.places);
    if (shown.places > 0) {
        p[wholeDigits] = kDecimalSeparator;
    }
    writeDigitsBefore(p + wholeDigits, whole, wholeDigits);
    return std::string(text, end);
}

std::string nominalThicknessText(float Tp) {
    constexpr double kNominalOverDesignThickness = 0.04; // mm
    return format2(static_cast<double>(Tp) + kNominalOverDesignThickness);
}

std::string fireFactorText(const Slot<double>& FactorFoc) {
    if (FactorFoc.isEmpty()) {
        return "0";
    }
    char text[1 + kLongestShown];
    text[0] = '0';
    return std::string(text, 1 + writeDecimals(FactorFoc.value(), 2, text + 1));
}

} // namespace korvent
