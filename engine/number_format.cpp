#include "engine/number_format.h"

#include "engine/number_reading.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace korvent {
namespace {

// Decimal digits of |value| with `significant` digits, and the power of ten of the first one.
struct DecimalDigits {
    bool negative = false;
    std::string digits; // no leading zero unless the value is 0
    int exponent = 0;   // value = 0.d1d2d3... x 10^(exponent + 1)
};

DecimalDigits decimalDigits(double value, int significant) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, significant - 1);
    DecimalDigits result;
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            result.digits += *p;
        }
    }
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, written.ptr, result.exponent);
    return result;
}

std::string trimTrailingZeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

bool allZeros(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

} // namespace

std::string formatDecimals(double value, int decimals) {
    if (!std::isfinite(value)) {
        return {};
    }
    const DecimalDigits d = decimalDigits(value, 15);
    // Digits as an integer part and a fraction part, then rounded to `decimals` places.
    std::string integer;
    std::string fraction;
    if (d.exponent >= 0) {
        const auto wholeCount = static_cast<std::size_t>(d.exponent) + 1;
        integer = d.digits.substr(0, std::min(wholeCount, d.digits.size()));
        integer.append(wholeCount > d.digits.size() ? wholeCount - d.digits.size() : 0, '0');
        fraction = wholeCount < d.digits.size() ? d.digits.substr(wholeCount) : "";
    } else {
        fraction = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    const auto keep = static_cast<std::size_t>(decimals);
    const bool roundUp = fraction.size() > keep && fraction[keep] >= '5';
    fraction.resize(std::min(fraction.size(), keep));
    fraction.append(keep - fraction.size(), '0');
    std::string all = integer + fraction;
    if (roundUp) {
        std::size_t i = all.size();
        while (i > 0 && all[i - 1] == '9') {
            all[--i] = '0';
        }
        if (i == 0) {
            all.insert(all.begin(), '1');
        } else {
            ++all[i - 1];
        }
    }
    const std::size_t integerCount = all.size() - keep;
    std::string intPart = all.substr(0, integerCount);
    const std::string fracPart = trimTrailingZeros(all.substr(integerCount));
    const auto firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "" : intPart.substr(firstNonZero);
    const bool zero = intPart.empty() && fracPart.empty();
    std::string text = (d.negative && !zero) ? "-" : "";
    return text + intPart + kDecimalSeparator + fracPart;
}

namespace {

std::string plainText(double value, int significant) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (value == 0.0) {
        return "0";
    }
    DecimalDigits d = decimalDigits(value, significant);
    d.digits = trimTrailingZeros(d.digits);
    if (allZeros(d.digits)) {
        return "0";
    }
    std::string text = d.negative ? "-" : "";
    if (d.exponent < -4 || d.exponent >= significant) {
        // Exponent form: "1,5E+15", "1E-05".
        text += d.digits.substr(0, 1);
        if (d.digits.size() > 1) {
            text += kDecimalSeparator + d.digits.substr(1);
        }
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                      std::abs(d.exponent));
        return text + exponent;
    }
    if (d.exponent < 0) {
        return text + "0" + kDecimalSeparator +
               std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    const auto wholeCount = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= wholeCount) {
        return text + d.digits + std::string(wholeCount - d.digits.size(), '0');
    }
    return text + d.digits.substr(0, wholeCount) + kDecimalSeparator + d.digits.substr(wholeCount);
}

} // namespace

std::string numberText(double value) {
    return plainText(value, 15);
}

std::string numberText(float value) {
    return plainText(static_cast<double>(value), 7);
}

std::string numberText(std::int64_t value) {
    return std::to_string(value);
}

double roundedAsShown(double value, int decimals) {
    return readProgramNumber(formatDecimals(value, decimals));
}

std::string nominalThicknessText(float Tp) {
    constexpr double kNominalOverDesignThickness = 0.04; // mm
    return format2(static_cast<double>(Tp) + kNominalOverDesignThickness);
}

std::string fireFactorText(const Slot<double>& FactorFoc) {
    return FactorFoc.isEmpty() ? std::string("0") : "0" + format2(FactorFoc.value());
}

} // namespace korvent
