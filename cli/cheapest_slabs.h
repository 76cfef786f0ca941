#pragma once

#include "cli/json.h"

#include <ostream>
#include <string>
#include <vector>

// `korvent-cli optimo`: the cheapest slab for a required imposed load, every design of the
// catalogue tried as a single case.
namespace korvent::cli {

// Runs the search with the flags after "optimo" and prints its object after the keys of
// `json`; 0 with at least one valid design, 1 when it stopped at a message (no valid design
// among them). Throws UsageError for words that are off.
int runCheapestSlabs(const std::vector<std::string>& args, Json& json, std::ostream& out,
                     std::ostream& err);

} // namespace korvent::cli
