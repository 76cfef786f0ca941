#pragma once

#include <optional>
#include <string_view>

// Reading of numbers typed by the user or held as text in the design state.
namespace korvent {

// The program's decimal separator: its Spanish texts are written for a comma locale.
inline constexpr char kDecimalSeparator = ',';

// Reads the leading number of `text`: blanks before it are skipped, then an optional sign,
// digits, one decimal point `point` and an optional exponent; reading stops at the first
// character that does not belong to the number. Empty or unreadable text reads 0, and so does
// a number too large for a double (it can never be a valid input of any form).
double readLeadingNumber(std::string_view text, char point = '.');

// The same reading for a single-precision field: a value beyond the single range reads 0.
float readLeadingSingle(std::string_view text, char point = '.');

// A number written by the program itself (display formats, plain number text): read with the
// program's decimal separator, so "123,45" gives 123.45 and "240," gives 240.
double readProgramNumber(std::string_view text);

// The whole text as one number with the decimal point `point`, blanks around it allowed;
// nothing when the text is empty, holds anything else (two separators, letters) or overflows.
std::optional<double> readWholeNumber(std::string_view text, char point);

} // namespace korvent
