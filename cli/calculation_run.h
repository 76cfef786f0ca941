#pragma once

#include "calc/load_table.h"
#include "calc/outcome.h"
#include "cli/json_writer.h"
#include "engine/messages.h"
#include "reports/report.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One calculation of the command line run in memory: the object the tool prints and what its
// --informe saves, with no file, no PDF module and no output stream, so that the batch lines and
// the WebAssembly module run exactly the calculations of korvent-cli.
namespace korvent::cli {

struct CalculationRun {
    int exitCode = 0; // 0 when the calculation reached its result, 1 when it stopped
    std::shared_ptr<const calc::Outcome> outcome; // of the calculation, not of its cost estimate
    std::optional<std::string> informe;           // the value of --informe
    const char* calculationName = nullptr;        // as a printed page's footer names it
    // The report of caso, encofrado and sobrecarga once they reached their result, its messages
    // shown through the argument; empty for tabla.
    std::function<reports::Report(Messages&)> report;
    std::shared_ptr<const calc::LoadTableResult> table; // tabla's tables
    // The tool's lines on the characters the forms' key filter dropped from the typed flags;
    // empty for optimo and tabla.
    std::function<std::string()> droppedCharacters;
};

// Checks the value of --informe of `calculation` ("caso", "tabla", ...) as soon as the flags are
// read, before anything is calculated; throws UsageError.
using InformeCheck = void (*)(const std::string& calculation, const std::string& file);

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
