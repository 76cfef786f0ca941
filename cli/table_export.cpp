#include "cli/table_export.h"

#include "cli/flags.h"
#include "cli/informe_file.h"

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
    return saveInforme(
        result.outcome, kTablesInforme,
        [&](Messages& messages, std::vector<reports::LeftOutPicture>&) {
            return exports::saveTableExport(result, file, tableExportFormat(file), messages);
        },
        err);
}

} // namespace korvent::cli
