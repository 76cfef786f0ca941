#pragma once

#include "engine/number_reading.h"

#include <string>
#include <variant>

namespace korvent {

// A design-state field that may hold no value yet: it starts empty, counts as 0 in arithmetic
// and as an empty text in reports, and may also hold the text of a number that the program
// wrote (read back with the program's decimal separator).
template <class Num> class Slot {
public:
    Slot() = default;
    Slot(Num value) : value_(value) {}

    Slot& operator=(Num value) {
        value_ = value;
        return *this;
    }
    void setText(std::string text) {
        const auto number = static_cast<Num>(readProgramNumber(text));
        value_ = Written{std::move(text), number};
    }
    void clear() { value_ = std::monostate{}; }

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool holdsText() const { return std::holds_alternative<Written>(value_); }
    const std::string& text() const { return std::get<Written>(value_).text; }

    // The value in arithmetic: 0 when empty, the number a text stands for.
    Num value() const {
        if (const Num* number = std::get_if<Num>(&value_)) {
            return *number;
        }
        if (const Written* written = std::get_if<Written>(&value_)) {
            return written->number;
        }
        return Num{};
    }

    bool operator==(const Slot&) const = default;

private:
    // A text the program wrote, with the number it reads as (read once, when it is stored).
    struct Written {
        std::string text;
        Num number{};
        bool operator==(const Written&) const = default;
    };

    std::variant<std::monostate, Num, Written> value_;
};

} // namespace korvent
