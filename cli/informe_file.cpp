#include "cli/informe_file.h"

#include "cli/calculation_run.h"
#include "engine/shown_text.h"

namespace korvent::cli {

bool saveInforme(const calc::Outcome& outcome, const InformeDocument& document,
                 const InformeSave& save, std::ostream& err) {
    if (!outcome.reachedResult()) {
        err << "korvent-cli: " << stoppedBeforeReportText(outcome, document.notWritten) << '\n';
        return false;
    }
    RecordedMessages messages;
    std::vector<reports::LeftOutPicture> leftOut;
    const bool saved = save(messages, leftOut);
    for (const reports::LeftOutPicture& picture : leftOut) {
        err << "korvent-cli: --informe: la imagen " << shownFileName(picture.file.string())
            << " queda fuera " << document.leftOutOf << ": "
            << reports::pictureProblemText(picture.problem) << '\n';
    }
    for (const std::string& text : messages.texts()) {
        err << "korvent-cli: --informe: " << text << '\n';
    }
    return saved;
}

} // namespace korvent::cli
