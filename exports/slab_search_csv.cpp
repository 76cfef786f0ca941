#include "exports/slab_search_csv.h"

#include "calc/slab_search_display.h"
#include "exports/csv_text.h"

#include <algorithm>
#include <array>

namespace korvent::exports {

std::string slabSearchCsv(const calc::SlabSearchForm& form, const calc::SlabSearchResult& result,
                          std::size_t rows) {
    std::string out{kCsvByteOrderMark};
    appendCsvLine(out, std::array<std::string_view, 1>{calc::kSearchTitle});
    for (const std::string& line : calc::searchParameterLines(form, result)) {
        appendCsvLine(out, std::array<std::string_view, 1>{line});
    }
    out += kCsvLineEnd;
    appendCsvLine(out, calc::searchHeadings());
    const std::size_t shown = std::min(rows, result.designs.size());
    for (std::size_t i = 0; i < shown; ++i) {
        appendCsvLine(out, calc::searchRow(result.designs[i], i + 1));
    }
    return out;
}

} // namespace korvent::exports
