#include "cli/pdf_tables.h"

#include "cli/informe_file.h"
#include "cli/pdf_report.h"
#include "reports/picture_folder.h"

namespace korvent::cli {

bool writeTablesPdf(const std::string& file, const calc::LoadTableResult& table,
                    const std::string& project, std::ostream& err) {
    return saveInforme(
        table.outcome, kTablesInforme,
        [&](Messages& messages, std::vector<reports::LeftOutPicture>& leftOut) {
            const std::filesystem::path folder = pictureFolder();
            return savePdfFromModule(
                file, print::kRenderLoadTablesPdfSymbol,
                [&](void* function, print::ReportPdfResult& result) {
                    return reinterpret_cast<print::RenderLoadTablesPdf>(function)(
                        {&table, folder, {}, project}, result);
                },
                messages, leftOut);
        },
        err);
}

} // namespace korvent::cli
