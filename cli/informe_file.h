#pragma once

#include "calc/outcome.h"
#include "engine/messages.h"
#include "reports/report_file.h"

#include <functional>
#include <ostream>
#include <vector>

// What every file of --informe (a report in any format, the tables' PDF and spreadsheets) says on
// the tool's standard error around its save.
namespace korvent::cli {

// How the complaints name the document --informe asks for.
struct InformeDocument {
    const char* notWritten; // after a stop, e.g. "no se escribe el informe"
    const char* leftOutOf;  // a picture left out "queda fuera del informe"
};
inline constexpr InformeDocument kReportInforme{"no se escribe el informe", "del informe"};
inline constexpr InformeDocument kTablesInforme{"no se escriben las tablas", "de las tablas"};

// Saves the document and shows its messages through the first argument, adding the pictures it
// goes without to the second; false when it could not be saved.
using InformeSave =
    std::function<bool(Messages& messages, std::vector<reports::LeftOutPicture>& leftOut)>;

// Saves through `save` what --informe asks for once the calculation of `outcome` reached its
// result; after a stop writes nothing. Says on `err` that it stopped, then each picture left out
// and each message of the save; false when nothing was saved.
bool saveInforme(const calc::Outcome& outcome, const InformeDocument& document,
                 const InformeSave& save, std::ostream& err);

} // namespace korvent::cli
