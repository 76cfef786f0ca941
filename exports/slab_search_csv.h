#pragma once

#include "calc/slab_search.h"

#include <cstddef>
#include <string>

// The list of the cheapest-slab search as one CSV file for Spanish spreadsheets.
namespace korvent::exports {

// The bytes of the CSV file (csv_text.h): the title, the lines of the inputs, an empty line, the
// headings, then the first `rows` designs of the ranking (all when there are fewer), one line
// each with the texts the list shows.
std::string slabSearchCsv(const calc::SlabSearchForm& form, const calc::SlabSearchResult& result,
                          std::size_t rows);

} // namespace korvent::exports
