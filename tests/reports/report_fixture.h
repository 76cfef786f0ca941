#pragma once

#include "engine/design_state.h"
#include "engine/messages.h"
#include "reports/report.h"

#include <gtest/gtest.h>
#include <string>

// What the report suites share: a calculation and its report as a result form's report button
// writes them, the named cases of whole report texts, and the search for a whole line.
namespace korvent::testing {

// A calculation and its report.
template <class Result> struct Written {
    DesignState state;
    Result result;
    reports::Report report;
    RecordedMessages messages;
};

// The calculation of an input form's OK button and the report of its result form: called with a
// form, runs the one on a fresh design state and, when it reaches its result, the other.
template <class Form, class Result> struct CalculateAndWrite {
    Result (*calculate)(const Form&, DesignState&);
    reports::Report (*write)(const DesignState&, const Result&, Messages&);

    void operator()(const Form& form, Written<Result>& w) const {
        w.result = calculate(form, w.state);
        ASSERT_TRUE(w.result.outcome.reachedResult()) << w.result.outcome.messages.back();
        w.report = write(w.state, w.result, w.messages);
    }
};

// A form and the whole text of its report.
template <class Form> struct ReportCase {
    const char* name;
    Form form;
    std::string expected;
};

// The name of a case of a parameterised suite.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& p) {
    return std::string(p.param.name);
}

// The line of the fire block of both lost-formwork reports at R30 for each reinforcing steel
// grade (cboFyk).
struct BarStrengthCase {
    const char* name;
    int cboFyk;
    const char* line;
};

inline const BarStrengthCase kR30BarStrengths[] = {
    {"Fyk400", 0, "     Límite elástico Armadura a Ts:  fsmax,T = 400 N/mm²\t (tabla 3.4, 3.2.3)"},
    {"Fyk500", 1, "     Límite elástico Armadura a Ts:  fsmax,T = 500 N/mm²\t (tabla 3.4, 3.2.3)"},
};

// Whether `text` holds `line` as a whole line between two line breaks.
inline bool hasLine(const std::string& text, const std::string& line) {
    return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

} // namespace korvent::testing
