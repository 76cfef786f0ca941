#include "exports/table_export.h"

#include "exports/table_csv.h"
#include "exports/table_xlsx.h"
#include "files/document_save.h"

#include <algorithm>
#include <cctype>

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
    return files::saveDocument(
        file,
        [&] { return format == TableExportFormat::Csv ? tableCsv(result) : tableXlsx(result); },
        messages);
}

} // namespace korvent::exports
