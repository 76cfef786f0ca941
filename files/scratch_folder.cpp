/*
 * Creates a mkdtemp folder under $TMPDIR or /tmp with the ending signals held, so it is armed for
 * removal before a signal can end the process. On destruction it removes the folder and its
 * contents, then disarms.
 */
#include "files/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace korvent::files {

ScratchFolder::ScratchFolder(std::string_view prefix) {
    const char* tmpdir = std::getenv("TMPDIR");
    parent_ = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
    std::string name = (parent_ / (std::string(prefix) + "XXXXXX")).string();
    const EndingSignalsHeld held;
    if (::mkdtemp(name.data()) == nullptr) {
        error_ = errno;
        return;
    }
    path_ = name;
    armed_ = armScratchFolder(path_.c_str());
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    if (armed_) {
        disarmScratchFolder();
    }
}

} // namespace korvent::files
