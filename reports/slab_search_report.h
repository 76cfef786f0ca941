#pragma once

#include "calc/slab_search.h"
#include "reports/report.h"

#include <cstddef>

// The list of the cheapest-slab search as a report, for its PDF and its printout.
namespace korvent::reports {

// The title, the lines of the inputs, then the headings and the first `rows` designs of the
// ranking, their columns tab-separated.
Report slabSearchReport(const calc::SlabSearchForm& form, const calc::SlabSearchResult& result,
                        std::size_t rows);

} // namespace korvent::reports
