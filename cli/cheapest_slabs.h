#pragma once

#include "cli/calculation_run_result.h"
#include "cli/json_writer.h"

#include <string>
#include <vector>

// `korvent-cli optimo`: the cheapest slab for a required imposed load, every design of the
// catalogue tried as a single case.
namespace korvent::cli {

// Runs the search with the flags after "optimo" and writes its keys into the open object of
// `json`; exit code 0 with at least one valid design, 1 when it stopped at a message (no valid
// design among them). It saves no report. Throws UsageError for words that are off.
CalculationRun runCheapestSlabs(const std::vector<std::string>& args, JsonWriter& json,
                                InformeCheck);

} // namespace korvent::cli
