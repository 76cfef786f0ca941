#include "cli/pdf_tables.h"

#include "cli/calculation_run.h"
#include "cli/design_files.h"
#include "cli/pdf_report.h"
#include "engine/shown_text.h"
#include "reports/picture_folder.h"

namespace korvent::cli {

bool writeTablesPdf(const std::string& file, const calc::LoadTableResult& table,
                    std::ostream& err) {
    const calc::Outcome& outcome = table.outcome;
    if (!outcome.reachedResult()) {
        err << "korvent-cli: " << stoppedBeforeReportText(outcome, "no se escriben las tablas")
            << '\n';
        return false;
    }
    RecordedMessages messages;
    std::vector<reports::LeftOutPicture> leftOut;
    const std::filesystem::path folder = pictureFolder();
    const bool saved = savePdfFromModule(
        file, print::kRenderLoadTablesPdfSymbol,
        [&](void* function, print::ReportPdfResult& result) {
            return reinterpret_cast<print::RenderLoadTablesPdf>(function)(
                {&table, folder, {}, designs::projectCaption(openedProject())}, result);
        },
        messages, leftOut);
    for (const reports::LeftOutPicture& picture : leftOut) {
        err << "korvent-cli: --informe: la imagen " << shownFileName(picture.file.string())
            << " queda fuera de las tablas: " << reports::pictureProblemText(picture.problem)
            << '\n';
    }
    for (const std::string& text : messages.texts()) {
        err << "korvent-cli: --informe: " << text << '\n';
    }
    return saved;
}

} // namespace korvent::cli
