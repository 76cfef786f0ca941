#pragma once

#include <string>
#include <vector>

// The values a flag that picks from a list accepts, as the user writes them; the catalogue's
// lists give them, so the flags, their checks and the help follow the catalogue.
namespace korvent::cli {

extern const std::vector<std::string> kSheetChoices;     // mm
extern const std::vector<std::string> kFyapChoices;      // N/mm²
extern const std::vector<std::string> kFckChoices;       // N/mm²
extern const std::vector<std::string> kSpanChoices;      // number of spans
extern const std::vector<std::string> kDepthChoices;     // mm
extern const std::vector<std::string> kFireChoices;      // min, the single case
extern const std::vector<std::string> kTableFireChoices; // min, the tables and lost formwork
extern const std::vector<std::string> kCategoryChoices;  // ENV 1991-1 building category
extern const std::vector<std::string> kFykChoices;       // N/mm²

} // namespace korvent::cli
