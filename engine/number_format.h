#pragma once

#include <cstdint>
#include <string>

// Numbers written as text, always with the program's decimal separator (never the process
// locale's).
namespace korvent {

// The display formats "#.##", "#.###" and "#.#": the value is rounded as its 15-significant-digit
// decimal text to at most `decimals` places, halves away from zero; trailing zeros are dropped,
// no digit stands before the separator when the integer part is 0, and the separator is always
// written (0.62 gives ",62", 5 gives "5,", 0 gives ",").
std::string formatDecimals(double value, int decimals);
inline std::string format2(double value) {
    return formatDecimals(value, 2);
} // "#.##"
inline std::string format3(double value) {
    return formatDecimals(value, 3);
} // "#.###"
inline std::string format1(double value) {
    return formatDecimals(value, 1);
} // "#.#"

// A number joined into a text without a format: its shortest form with up to 15 significant
// digits for a double and 7 for a single, whole numbers without decimals, the exponent form
// ("1E+15", "1E-05") outside the range where the plain form is used.
std::string numberText(double value);
std::string numberText(float value);
std::string numberText(std::int64_t value);
inline std::string numberText(std::int32_t value) {
    return numberText(std::int64_t{value});
}
inline std::string numberText(std::int16_t value) {
    return numberText(std::int64_t{value});
}

} // namespace korvent
