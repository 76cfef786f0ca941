#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace korvent::testing {

// The lines of a text joined with CR LF; the last line gets no line break.
inline std::string JoinLines(std::initializer_list<std::string_view> all) {
    std::string text;
    bool first = true;
    for (const std::string_view line : all) {
        if (!first) {
            text += "\r\n";
        }
        text += line;
        first = false;
    }
    return text;
}

// Whole texts compared byte for byte; on a difference, the first differing line is shown.
inline ::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    std::istringstream a(actual);
    std::istringstream e(expected);
    std::string la;
    std::string le;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreE = static_cast<bool>(std::getline(e, le));
        if (!moreA && !moreE) {
            return ::testing::AssertionFailure() << "texts differ only in their final line break";
        }
        if (la != le || moreA != moreE) {
            return ::testing::AssertionFailure()
                   << "line " << line << "\n  actual:   [" << (moreA ? la : "<end>")
                   << "]\n  expected: [" << (moreE ? le : "<end>") << "]";
        }
    }
}

// Captions by control name, each compared whole.
inline ::testing::AssertionResult SameCaptions(const std::map<std::string, std::string>& actual,
                                               const std::map<std::string, std::string>& expected) {
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool same = true;
    std::ostringstream report;
    for (const auto& [control, text] : expected) {
        const auto found = actual.find(control);
        if (found == actual.end()) {
            same = false;
            report << "\n" << control << ": missing";
        } else if (const auto cmp = SameText(found->second, text); !cmp) {
            same = false;
            report << "\n" << control << ": " << cmp.message();
        }
    }
    for (const auto& [control, text] : actual) {
        if (!expected.contains(control)) {
            same = false;
            report << "\n" << control << ": unexpected [" << text << "]";
        }
    }
    return same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << report.str();
}

} // namespace korvent::testing
