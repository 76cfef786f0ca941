#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Saving the bytes of a file the user named (a report now; any other document later) so that a
// save that fails leaves the file as it was.
namespace korvent::files {

enum class SaveProblem {
    System,             // the system call failed with `SaveFailure::error` (an errno value)
    ReadOnlyFile,       // the existing file grants no write permission
    NotAFile,           // the name is that of a pipe, socket or device
    FolderRefusesFiles, // the folder exists but no file can be created in it
    OutOfMemory,        // the content could not be prepared
    Unexpected,         // any other failure of the program itself
    NoFileName,         // the name is empty or ends in "/" and no folder is there
};

struct SaveFailure {
    SaveProblem problem = SaveProblem::System;
    int error = 0; // the errno value of a System failure

    bool operator==(const SaveFailure&) const = default;
};

// Saves `bytes` as `file`. A symbolic link is followed to the file it names, which is saved in
// its own folder; the link stays. The bytes go to a new hidden file with a short name in the
// same folder, which then replaces the file, keeping its permissions, so that a failed or
// interrupted save (SIGHUP, SIGINT, SIGTERM) leaves the file as it was and no temporary file.
// An existing file that grants no write permission is refused, even to root. Only when the
// folder refuses new files but the existing file may be written is the file rewritten in place.
// A file-size limit makes the save fail instead of ending the process. Never throws.
std::optional<SaveFailure> saveFile(const std::filesystem::path& file,
                                    std::string_view bytes) noexcept;

// The reason of `failure` in the program's words, e.g. "el fichero es de solo lectura".
std::string saveFailureReason(const SaveFailure& failure);

} // namespace korvent::files
