#include "ui/load_table/table_exports.h"

#include "exports/table_export.h"
#include "print/load_table_pdf.h"
#include "reports/picture_folder.h"

namespace korvent::ui {

const std::vector<TableExport>& tableExports() {
    static const std::vector<TableExport> exports{
        {QStringLiteral("Documento PDF (*.pdf)"),
         [](const calc::LoadTableResult& result, const std::filesystem::path& file,
            const QString& project, Messages& messages) {
             const print::PageFooter footer{QString::fromUtf8(print::kLoadTableCalculation),
                                            print::todayText(), project};
             return print::saveLoadTablesPdf(result, file, korvent::pictureFolder(), footer,
                                             messages);
         }},
        {QStringLiteral("Libro de Excel (*.xlsx)"),
         [](const calc::LoadTableResult& result, const std::filesystem::path& file, const QString&,
            Messages& messages) {
             return exports::saveTableExport(result, file, exports::TableExportFormat::Xlsx,
                                             messages);
         }},
        {QStringLiteral("CSV separado por punto y coma (*.csv)"),
         [](const calc::LoadTableResult& result, const std::filesystem::path& file, const QString&,
            Messages& messages) {
             return exports::saveTableExport(result, file, exports::TableExportFormat::Csv,
                                             messages);
         }},
    };
    return exports;
}

} // namespace korvent::ui
