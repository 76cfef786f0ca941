#pragma once

#include "engine/number_format.h"
#include "engine/slot.h"

#include <cstddef>
#include <string>
#include <string_view>

// Pieces every report writer shares: the text under construction with its length in characters,
// and how design-state values are printed.
namespace korvent::reports {

// The report text as it grows. Its length counts characters as the report window does: every
// character one, each line break (CR LF) two.
class ReportText {
public:
    // Appends `text` and ends the line.
    void line(std::string_view text);
    // Appends `count` empty lines.
    void emptyLines(int count);
    // Appends `text` without ending the line.
    void append(std::string_view text);

    std::size_t length() const { return length_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::size_t length_ = 0;
};

// A field that may hold no value, in the format "#.##": an empty field prints nothing.
template <class Num> std::string fieldFormat2(const Slot<Num>& field) {
    return field.isEmpty() ? std::string{} : format2(static_cast<double>(field.value()));
}

// A field that may hold no value, as plain number text: an empty field prints nothing.
template <class Num> std::string fieldNumberText(const Slot<Num>& field) {
    return field.isEmpty() ? std::string{} : numberText(field.value());
}

// The integer part of a value (rounded down), as plain number text.
std::string integerPart(double value);

// The fire utilisation factor as the reports and their windows show it: "0" followed by
// FactorFoc in "#.##" (the factor is below 1, and the format writes no digit before the comma).
std::string fireFactorText(const Slot<double>& FactorFoc);

} // namespace korvent::reports
