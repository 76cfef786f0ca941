#pragma once

#include "calc/slab_search.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The list of designs of the cheapest-slab search as it is shown, on screen, in its CSV file and
// on paper alike: the title, the lines of the inputs, the headings and each design's texts.
namespace korvent::calc {

// The columns of the list, in order.
enum class SearchColumn {
    Rank,   // place in the ranking, from 1
    Cost,   // €/m², empty without prices
    Weight, // self-weight, kN/m²
    Depth,  // the list values as the input lists show them, without their units
    Sheet,
    SheetSteel,
    Concrete,
    BarSteel,
    Qadm,    // kN/m²
    Reserve, // Qadm / q
    Check,   // "FLEXIÓN", ...
    Prop,    // "SI" or "NO"
};
inline constexpr std::size_t kSearchColumns = 12;

inline constexpr const char* kSearchTitle = "LOSAS MÁS ECONÓMICAS PARA LA SOBRECARGA PEDIDA";
// How many designs the list shows unless all are asked for.
inline constexpr std::size_t kShownDesigns = 20;

const std::array<const char*, kSearchColumns>& searchHeadings();

// The texts of one design in the order of the columns, `rank` from 1.
std::array<std::string, kSearchColumns> searchRow(const SlabDesign& design, std::size_t rank);

// The inputs the designs answer to, one line each: the slab, the required load, the prices (or
// the ranking by weight), the options; then how many designs were tried and how many are valid.
// Only for a search that accepted its inputs (it tried at least one design).
std::vector<std::string> searchParameterLines(const SlabSearchForm& form,
                                              const SlabSearchResult& result);

} // namespace korvent::calc
