#include "cli/table_export.h"

#include "cli/calculation_run.h"
#include "cli/flags.h"

namespace korvent::cli {

exports::TableExportFormat tableExportFormat(const std::string& file) {
    const auto format = exports::tableExportFormatFor(file);
    if (!format) {
        throw UsageError(
            "--informe: las tablas de sobrecargas se guardan en un fichero .pdf, .csv o .xlsx: " +
            file);
    }
    return *format;
}

bool writeTableExport(const std::string& file, const calc::LoadTableResult& result,
                      std::ostream& err) {
    const calc::Outcome& outcome = result.outcome;
    if (!outcome.reachedResult()) {
        err << "korvent-cli: " << stoppedBeforeReportText(outcome, "no se escriben las tablas")
            << '\n';
        return false;
    }
    RecordedMessages messages;
    const bool saved = exports::saveTableExport(result, file, tableExportFormat(file), messages);
    for (const std::string& text : messages.texts()) {
        err << "korvent-cli: --informe: " << text << '\n';
    }
    return saved;
}

} // namespace korvent::cli
