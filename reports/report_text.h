#pragma once

#include "engine/design_state.h"
#include "engine/messages.h"
#include "engine/number_format.h"
#include "engine/slot.h"

#include <cstddef>
#include <map>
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

// X of the admissible deflection L/X of the ribs, as the lost-formwork reports write it and
// their windows show it on the picture of the admissible deflections (lblRati).
std::string deflectionRatioText(float RatioFlecha);

// The caption of a result-form control as the calculation returned it; nothing when the form
// has no such caption.
std::string captionOf(const std::map<std::string, std::string>& captions,
                      const std::string& control);

// The bar per rib for a steel area (mm²/m), as text: DiametreRodo chosen afresh, its message
// for a bar thicker than 32 mm shown through `messages`.
std::string barDiameterText(double area, Messages& messages);

// The partial safety factors and the admissible deflection of the sheet, from the heading
// "COEFICIENTES DE SEGURIDAD Y DEFORMADAS MÁXIMAS: " to the line of the sheet; the admissible
// deflection of the slab follows in each report's own words.
void writeSafetyFactors(ReportText& r, const Variables& v);

} // namespace korvent::reports
