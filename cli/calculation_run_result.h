#pragma once

#include "calc/load_table.h"
#include "calc/outcome.h"
#include "engine/messages.h"
#include "reports/report.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// What one calculation of the command line leaves once it ran in memory, and the check of its
// --informe that runs before it: what every calculation's runner returns and takes.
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

} // namespace korvent::cli
