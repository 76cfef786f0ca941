#pragma once

#include "calc/outcome.h"
#include "cli/calculation_run_result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One calculation of the command line run in memory: the object the tool prints and what its
// --informe saves, with no file, no PDF module and no output stream, so that the batch lines and
// the WebAssembly module run exactly the calculations of korvent-cli.
namespace korvent::cli {

// Runs the calculation `args` name (its name, then its flags) and appends the object the tool
// prints for it to `object` (compact JSON, no line end), led by "linea": `line` when a batch
// line is given. Throws UsageError for words that are off, leaving part of an object in
// `object`.
CalculationRun runCalculationInMemory(const std::vector<std::string>& args, std::string& object,
                                      std::optional<std::size_t> line = std::nullopt,
                                      InformeCheck checkInforme = nullptr);

// The text of korvent-cli's complaint when the calculation stopped before the report that
// --informe asks for (`what`: "no se escribe el informe"), without the tool's name.
std::string stoppedBeforeReportText(const calc::Outcome& outcome, const char* what);

} // namespace korvent::cli
