#pragma once

#include "engine/messages.h"
#include "files/file_save.h"

#include <filesystem>
#include <functional>
#include <string>

// Saving a document the user named (a report in any of its formats, the load tables' PDF and
// spreadsheets, the search's list) with the program's message when it fails.
namespace korvent::files {

// Thrown by the content of a document that cannot be made; `reason` says why in the program's
// words and goes into the save's message.
struct DocumentFailure {
    std::string reason;
};

// Saves the bytes `content` returns under exactly `file` (no extension is added) through
// saveFile: a missing name, a `content` that throws and a failed save show their reason through
// `messages`, leave an existing file as it was and return false. Never throws.
bool saveDocument(const std::filesystem::path& file, const std::function<std::string()>& content,
                  Messages& messages);

// The message of a save to `file` that failed for `reason`, e.g. "el fichero es de solo lectura".
std::string failedSaveMessage(const std::filesystem::path& file, const std::string& reason);

} // namespace korvent::files
