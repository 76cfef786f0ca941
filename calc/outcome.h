#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a calculation hands back to its form: the messages in the order they appear, where it
// stopped, and the captions of the result form. The forms only show these.
namespace korvent::calc {

// A calculation that ended at a message: the control that gets the focus and the clean-up the
// form does first.
struct Stop {
    std::string focus;                                         // control name, e.g. "txtLlum"
    std::vector<std::pair<std::string, std::string>> setTexts; // control, new text ("" empties)
    std::vector<std::string> clearedLists; // lists whose choice becomes none (-1)

    // Focus on `control`, nothing else to clean.
    static Stop at(std::string control) {
        Stop stop;
        stop.focus = std::move(control);
        return stop;
    }
    // Focus on the box `control` after emptying it.
    static Stop emptying(const std::string& control) {
        Stop stop = at(control);
        stop.setTexts.emplace_back(control, "");
        return stop;
    }

    // Focus on the list `control` after setting it to no choice.
    static Stop clearingList(const std::string& control) {
        Stop stop = at(control);
        stop.clearedLists.push_back(control);
        return stop;
    }

    bool operator==(const Stop&) const = default;
};

struct Outcome {
    std::vector<std::string> messages;           // every message box, in order
    std::optional<Stop> stop;                    // set when the calculation ended at a message
    std::map<std::string, std::string> captions; // result-form control name -> caption
    std::string picture; // picture file of the result form's bar sketch, if any

    bool reachedResult() const { return !stop.has_value(); }
};

} // namespace korvent::calc
