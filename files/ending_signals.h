#pragma once

#include <array>
#include <csignal>
#include <cstddef>

// What a file being written leaves behind when a user or a session stops the program: SIGHUP,
// SIGINT and SIGTERM remove it before the process ends. One handler serves the save's temporary
// file (file_save) and the scratch folder a file is built in (scratch_folder); it allocates
// nothing and calls only async-signal-safe functions.
namespace korvent::files {

inline constexpr std::array<int, 3> kEndingSignals{SIGHUP, SIGINT, SIGTERM};

// For its life: each ending signal whose action is the default removes what is armed below and
// then ends the process as it would have (a signal the program ignores or handles itself is
// left alone), and a file-size limit makes a write fail with EFBIG instead of ending the process
// with SIGXFSZ. Nested guards leave the outermost handler in place.
class EndingSignalCleanup {
public:
    EndingSignalCleanup();
    EndingSignalCleanup(const EndingSignalCleanup&) = delete;
    EndingSignalCleanup& operator=(const EndingSignalCleanup&) = delete;
    ~EndingSignalCleanup();

private:
    std::array<struct sigaction, kEndingSignals.size()> previous_{};
    std::array<bool, kEndingSignals.size()> installed_{};
    struct sigaction previousSizeLimit_ {};
    bool sizeLimitSet_ = false;
};

// Holds back the ending signals for its life, so that nothing is created without being armed.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
    ~EndingSignalsHeld();

private:
    sigset_t previous_{};
};

// The temporary file `name` (a static buffer that outlives the arming) in the open folder
// `folder`.
void armTemporaryFile(int folder, const char* name);
void disarmTemporaryFile();

// The scratch folder `path` and the files it holds; false, arming nothing, when the path is
// longer than the handler's buffer or another scratch folder is armed.
bool armScratchFolder(const char* path);
void disarmScratchFolder();

} // namespace korvent::files
