#pragma once

#include "engine/slot.h"

#include <cstdint>
#include <string>

// Numbers written as text, always with the program's decimal separator (never the process
// locale's).
namespace korvent {

// The display formats "#.##", "#.###" and "#.#": the value is rounded as its 15-significant-digit
// decimal text to at most `decimals` places, halves away from zero; trailing zeros are dropped,
// no digit stands before the separator when the integer part is 0, and the separator is always
// written (0.62 gives ",62", 5 gives "5,", 0 gives ","). `decimals` is 0 to 9.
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

// A value as the program shows it in "#.##", "#.###" or "#.#" (`decimals` 2, 3 or 1), read back
// as a number: the figure the next step works with when the program keeps the shown value.
double roundedAsShown(double value, int decimals);

// numberText(roundedAsShown(value, decimals)) written without the round trip: the shown value as
// a plain number ("12,3", "7", "0,05"), as the load table writes its loads.
std::string roundedNumberText(double value, int decimals);

// The nominal thickness of the sheet, mm, as the forms and reports write it: the design
// thickness Tp plus 0.04 mm, in "#.##" (0.76 gives ",8").
std::string nominalThicknessText(float Tp);

// The fire utilisation factor as the forms, reports and report windows write it: "0" followed by
// FactorFoc in "#.##", since the factor is below 1 and the format writes no digit before the
// comma (0.4544 gives "0,45"). A factor not yet computed gives "0".
std::string fireFactorText(const Slot<double>& FactorFoc);

} // namespace korvent
