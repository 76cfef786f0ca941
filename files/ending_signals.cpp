/*
 * Keeps what a save has created in static storage the signal handler can read: one temporary file,
 * held as folder descriptor and name, and one scratch folder, held as a copied path, each behind
 * an armed flag. removeAndEnd deletes whatever is armed and then re-raises the signal with its
 * default action. EndingSignalCleanup installs that handler, and EndingSignalsHeld blocks the
 * signals while something is created and armed.
 */
#include "files/ending_signals.h"

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace korvent::files {
namespace {

volatile std::sig_atomic_t temporaryArmed = 0;
int temporaryFolder = -1;
const char* temporaryName = nullptr;

volatile std::sig_atomic_t scratchArmed = 0;
// The path is a copy, so the handler never reads a caller's string that may already be freed;
// armScratchFolder refuses paths that do not fit.
char scratchPath[PATH_MAX] = {};

// Async-signal-safe: open, getdents64 (the system call itself), memcpy, unlinkat, close and rmdir
// only. The folder holds files only (the workbook's pieces).
void removeScratchFolder() {
    const int folder = ::open(scratchPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (folder >= 0) {
        // Records of the kernel's listing, laid out as glibc's dirent64.
        char listing[4096];
        for (;;) {
            const long got =
                ::getdents64(folder, reinterpret_cast<struct dirent64*>(listing), sizeof listing);
            if (got <= 0) {
                break;
            }
            // Walks the variable-length records by their d_reclen; a zero length ends the walk
            // instead of looping on the same record.
            for (long at = 0; at < got;) {
                unsigned short length = 0;
                std::memcpy(&length, listing + at + offsetof(struct dirent64, d_reclen),
                            sizeof length);
                const char* name = listing + at + offsetof(struct dirent64, d_name);
                const bool dots =
                    name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
                if (!dots) {
                    ::unlinkat(folder, name, 0);
                }
                if (length == 0) {
                    break;
                }
                at += length;
            }
        }
        ::close(folder);
    }
    ::rmdir(scratchPath);
}

void removeAndEnd(int signal) {
    if (temporaryArmed != 0) {
        ::unlinkat(temporaryFolder, temporaryName, 0);
    }
    if (scratchArmed != 0) {
        removeScratchFolder();
    }
    // Restoring the default action and raising again ends the process by the same signal it would
    // have ended by without the handler.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal); // delivered, with its default action, when the handler returns
}

} // namespace

EndingSignalCleanup::EndingSignalCleanup() {
    struct sigaction removing {};
    removing.sa_handler = removeAndEnd;
    // All three ending signals are blocked while the handler runs, so a second one cannot start
    // another removal half-way.
    sigemptyset(&removing.sa_mask);
    for (const int signal : kEndingSignals) {
        sigaddset(&removing.sa_mask, signal);
    }
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        struct sigaction current {};
        // Installs only over a plain default action. A nested guard finds removeAndEnd already
        // there, records false, and so neither replaces it nor restores it later.
        installed_[i] = ::sigaction(kEndingSignals[i], nullptr, &current) == 0 &&
                        (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL &&
                        ::sigaction(kEndingSignals[i], &removing, &previous_[i]) == 0;
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // With SIGXFSZ ignored, a write past the file-size limit fails with EFBIG and is reported
    // instead of ending the process.
    sizeLimitSet_ = ::sigaction(SIGXFSZ, &ignore, &previousSizeLimit_) == 0;
}

EndingSignalCleanup::~EndingSignalCleanup() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (installed_[i]) {
            ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
        }
    }
    if (sizeLimitSet_) {
        ::sigaction(SIGXFSZ, &previousSizeLimit_, nullptr);
    }
}

EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndingSignals) {
        sigaddset(&held, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void armTemporaryFile(int folder, const char* name) {
    temporaryFolder = folder;
    temporaryName = name;
    // Orders the folder and name stores before the flag as the handler sees them, so an armed flag
    // never meets stale data.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    temporaryArmed = 1;
}

void disarmTemporaryFile() {
    // The flag is cleared first, so a handler that arrives afterwards leaves the name buffer alone
    // while it is reused.
    temporaryArmed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

bool armScratchFolder(const char* path) {
    const std::size_t length = std::strlen(path);
    if (scratchArmed != 0 || length >= sizeof scratchPath) {
        return false;
    }
    std::memcpy(scratchPath, path, length + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    scratchArmed = 1;
    return true;
}

void disarmScratchFolder() {
    scratchArmed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

} // namespace korvent::files
