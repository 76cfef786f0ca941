/*
 * Runs a document's content function, hands its bytes to saveFile, and turns every way that can
 * fail into one message shown through Messages and a false return.
 */
#include "files/document_save.h"

#include "engine/shown_text.h"

#include <exception>
#include <new>
#include <optional>

namespace korvent::files {
bool saveDocument(const std::filesystem::path& file, const std::function<std::string()>& content,
                  Messages& messages) {
    if (file.empty()) {
        messages.show("No se ha podido guardar el informe: falta el nombre del fichero.");
        return false;
    }
    std::optional<SaveFailure> failure;
    try {
        failure = saveFile(file, content());
    } catch (const DocumentFailure& document) {
        messages.show(failedSaveMessage(file, document.reason));
        return false;
    } catch (const std::bad_alloc&) {
        failure = SaveFailure{SaveProblem::OutOfMemory, 0};
    } catch (const std::exception&) {
        failure = SaveFailure{SaveProblem::Unexpected, 0};
    }
    if (failure) {
        messages.show(failedSaveMessage(file, saveFailureReason(*failure)));
        return false;
    }
    return true;
}

std::string failedSaveMessage(const std::filesystem::path& file, const std::string& reason) {
    return "No se ha podido guardar el informe en " + shownFileName(file.string()) + ": " + reason +
           ".";
}

} // namespace korvent::files
