#pragma once

#include "calc/slab_search.h"
#include "designs/design_entries.h"

#include <optional>
#include <string>
#include <vector>

// The inputs of the cheapest-slab search by the flag names of `korvent-cli optimo`. A design the
// search lists goes back to the single case's entries through entriesOf(design.form).
namespace korvent::designs {

// The entry names the search reads: the single case's span, spans, floor finish, fire class and
// building category; "sobrecarga" (kN/m²), "canto-max" (mm), "sin-puntales" ("si" or "no"); and
// "chapa", "fyap", "fck", "canto", "fyk" as lists of their values joined by commas
// ("0.8,1.2"), each list whole when the entry is missing.
const std::vector<std::string>& searchEntryNames();

// The yes and no of "sin-puntales".
inline constexpr const char* kYes = "si";
inline constexpr const char* kNo = "no";

// The search form as the entries and the prices (kSheetPrice, ...) fill it; typed texts pass
// the single-case form's key filter. Throws NotAChoice for a value off its list (an empty item
// of a list among them).
calc::SlabSearchForm slabSearchForm(const Entries& entries, const std::optional<Entries>& prices);

} // namespace korvent::designs
