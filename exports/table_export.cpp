#include "exports/table_export.h"

#include "engine/shown_text.h"
#include "exports/table_csv.h"
#include "exports/table_xlsx.h"
#include "reports/file_save.h"
#include "reports/report_file.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <new>

namespace korvent::exports {

std::optional<TableExportFormat> tableExportFormatFor(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".csv") {
        return TableExportFormat::Csv;
    }
    if (extension == ".xlsx") {
        return TableExportFormat::Xlsx;
    }
    return std::nullopt;
}

bool saveTableExport(const calc::LoadTableResult& result, const std::filesystem::path& file,
                     TableExportFormat format, Messages& messages) {
    if (file.empty()) {
        messages.show("No se ha podido guardar el informe: falta el nombre del fichero.");
        return false;
    }
    std::optional<reports::SaveFailure> failure;
    try {
        const std::string content =
            format == TableExportFormat::Csv ? tableCsv(result) : tableXlsx(result);
        failure = reports::saveFile(file, content);
    } catch (const XlsxFailure& xlsx) {
        messages.show("No se ha podido guardar el informe en " + shownFileName(file.string()) +
                      ": " + xlsx.reason + ".");
        return false;
    } catch (const std::bad_alloc&) {
        failure = reports::SaveFailure{reports::SaveProblem::OutOfMemory, 0};
    } catch (const std::exception&) {
        failure = reports::SaveFailure{reports::SaveProblem::Unexpected, 0};
    }
    if (failure) {
        messages.show(reports::saveFailureMessage(file, *failure));
        return false;
    }
    return true;
}

} // namespace korvent::exports
