#include "reports/report_text.h"

#include "reports/report.h"

#include <cmath>

namespace korvent::reports {

void ReportText::line(std::string_view text) {
    append(text);
    append("\r\n");
}

void ReportText::emptyLines(int count) {
    for (int i = 0; i < count; ++i) {
        append("\r\n");
    }
}

void ReportText::append(std::string_view text) {
    text_ += text;
    length_ += characterCount(text);
}

std::string integerPart(double value) {
    return numberText(std::floor(value));
}

std::string fireFactorText(const Slot<double>& FactorFoc) {
    return "0" + fieldFormat2(FactorFoc);
}

} // namespace korvent::reports
