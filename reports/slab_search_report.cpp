#include "reports/slab_search_report.h"

#include "calc/slab_search_display.h"

#include <algorithm>

namespace korvent::reports {
namespace {

constexpr const char* kLineEnd = "\r\n";

template <class Fields> std::string tabbedLine(const Fields& fields) {
    std::string line;
    for (const auto& field : fields) {
        line += (line.empty() ? "" : "\t") + std::string(field);
    }
    return line + kLineEnd;
}

} // namespace

Report slabSearchReport(const calc::SlabSearchForm& form, const calc::SlabSearchResult& result,
                        std::size_t rows) {
    Report report;
    report.text = std::string(calc::kSearchTitle) + kLineEnd + kLineEnd;
    for (const std::string& line : calc::searchParameterLines(form, result)) {
        report.text += line + kLineEnd;
    }
    report.text += kLineEnd + tabbedLine(calc::searchHeadings());
    const std::size_t shown = std::min(rows, result.designs.size());
    for (std::size_t i = 0; i < shown; ++i) {
        report.text += tabbedLine(calc::searchRow(result.designs[i], i + 1));
    }
    return report;
}

} // namespace korvent::reports
