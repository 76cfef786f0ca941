#include "files/file_save.h"

#include "files/ending_signals.h"
#include "files/file_descriptor.h"
#include "files/system_reasons.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <fcntl.h>
#include <limits.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace korvent::files {
namespace {

namespace fs = std::filesystem;

// The name of the temporary file being written, in a static buffer for the signal handler.
constexpr std::size_t kTemporaryNameSize = 16; // ".korvent-" + 6 characters + NUL
char temporaryName[kTemporaryNameSize] = {};

int writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::optional<SaveFailure> systemFailure(int error) {
    if (error == 0) {
        return std::nullopt;
    }
    return SaveFailure{SaveProblem::System, error};
}

// Where the bytes go: the file `file` names after its symbolic links are followed.
struct Target {
    fs::path folder;
    std::string name;
};

std::optional<SaveFailure> followLinks(const fs::path& file, Target& target) {
    // The kernel's own limit on the links of one path.
    constexpr int kMaxLinks = 40;
    fs::path path = file;
    for (int links = 0;; ++links) {
        struct stat status {};
        // A name that does not exist is a new file; any other failure shows again, with its
        // reason, when the folder is opened.
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            break;
        }
        if (links == kMaxLinks) {
            return SaveFailure{SaveProblem::System, ELOOP};
        }
        std::array<char, PATH_MAX> buffer{};
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) {
            return systemFailure(errno);
        }
        const fs::path linked(std::string(buffer.data(), static_cast<std::size_t>(length)));
        path = linked.is_absolute() ? linked : path.parent_path() / linked;
    }
    target.folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    target.name = path.filename().string();
    return std::nullopt;
}

// A new name for the temporary file: hidden, short, from a generator seeded by the process and
// the clock (splitmix64).
void nextTemporaryName(std::uint64_t& state) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    state += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    constexpr std::string_view kPrefix = ".korvent-";
    std::size_t at = 0;
    for (const char c : kPrefix) {
        temporaryName[at++] = c;
    }
    while (at < kTemporaryNameSize - 1) {
        temporaryName[at++] = kLetters[z % (sizeof kLetters - 1)];
        z /= sizeof kLetters - 1;
    }
    temporaryName[at] = '\0';
}

// Creates the temporary file in `folder` and arms the signal handler with it; the descriptor,
// or -1 with errno set.
int createTemporary(int folder) {
    std::uint64_t state =
        static_cast<std::uint64_t>(::getpid()) << 32 ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const EndingSignalsHeld held;
    for (int attempt = 0; attempt < 100; ++attempt) {
        nextTemporaryName(state);
        const int fd =
            ::openat(folder, temporaryName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            armTemporaryFile(folder, temporaryName);
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

// Writes the temporary file and renames it over the file; the errno of the step that failed,
// or 0. The file keeps the permissions of the one it replaces.
int replaceFile(int folder, int fd, const std::string& name, const struct stat* existing,
                std::string_view bytes) {
    FileDescriptor temporary(fd);
    int error = writeAll(temporary.get(), bytes);
    if (error == 0 && existing != nullptr &&
        ::fchmod(temporary.get(), existing->st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(temporary.get()) != 0) {
        error = errno;
    }
    const int closed = temporary.close();
    if (error == 0) {
        error = closed;
    }
    if (error == 0 && ::renameat(folder, temporaryName, folder, name.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(folder, temporaryName, 0);
    }
    disarmTemporaryFile();
    return error;
}

// Rewrites the existing regular file in place: for a folder that refuses new files only, as
// a failure part way leaves the file damaged.
int rewriteInPlace(int folder, const std::string& name, std::string_view bytes) {
    FileDescriptor file(
        ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return errno;
    }
    int error = writeAll(file.get(), bytes);
    if (error == 0 && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    const int closed = file.close();
    return error != 0 ? error : closed;
}

// Whether the existing file refuses to be written: no write permission bit at all, which holds
// for root too, or none that the process has.
bool isReadOnly(int folder, const std::string& name, const struct stat& status) {
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return true;
    }
    return ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EPERM);
}

std::optional<SaveFailure> saveFileThrowing(const fs::path& file, std::string_view bytes) {
    Target target;
    if (auto failure = followLinks(file, target)) {
        return failure;
    }
    if (target.name.empty() || target.name == "." || target.name == "..") {
        // An empty name, or one ending in "/", names no file: a folder only when one is there.
        struct stat status {};
        const bool folderThere =
            !file.empty() && ::stat(file.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        if (!folderThere) {
            return SaveFailure{SaveProblem::NoFileName, 0};
        }
        return SaveFailure{SaveProblem::System, EISDIR};
    }
    const FileDescriptor folder(::open(target.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        return systemFailure(errno);
    }
    struct stat status {};
    const bool exists =
        ::fstatat(folder.get(), target.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) {
        return systemFailure(errno);
    }
    if (exists && S_ISDIR(status.st_mode)) {
        return SaveFailure{SaveProblem::System, EISDIR};
    }
    if (exists && !S_ISREG(status.st_mode)) {
        return SaveFailure{SaveProblem::NotAFile, 0};
    }
    if (exists && isReadOnly(folder.get(), target.name, status)) {
        return SaveFailure{SaveProblem::ReadOnlyFile, 0};
    }

    const EndingSignalCleanup signals;
    const int fd = createTemporary(folder.get());
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) {
            return systemFailure(rewriteInPlace(folder.get(), target.name, bytes));
        }
        if (error == ENOENT) {
            return SaveFailure{SaveProblem::FolderRefusesFiles, 0};
        }
        return systemFailure(error);
    }
    if (const int error =
            replaceFile(folder.get(), fd, target.name, exists ? &status : nullptr, bytes);
        error != 0) {
        return systemFailure(error);
    }
    // Makes the new name durable; a folder that cannot be synchronised changes nothing saved.
    const FileDescriptor synced(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (synced.get() >= 0) {
        ::fsync(synced.get());
    }
    return std::nullopt;
}

} // namespace

std::optional<SaveFailure> saveFile(const fs::path& file, std::string_view bytes) noexcept {
    try {
        return saveFileThrowing(file, bytes);
    } catch (const std::bad_alloc&) {
        return SaveFailure{SaveProblem::OutOfMemory, 0};
    } catch (const std::exception&) {
        return SaveFailure{SaveProblem::Unexpected, 0};
    }
}

std::string saveFailureReason(const SaveFailure& failure) {
    switch (failure.problem) {
    case SaveProblem::System:
        return systemReason(failure.error, FileAccess::Writing);
    case SaveProblem::ReadOnlyFile:
        return "el fichero es de solo lectura";
    case SaveProblem::NotAFile:
        return "ese nombre es de un dispositivo o de una tubería, no de un fichero";
    case SaveProblem::FolderRefusesFiles:
        return "la carpeta no admite ficheros nuevos";
    case SaveProblem::OutOfMemory:
        return "no queda memoria suficiente";
    case SaveProblem::Unexpected:
        return "error inesperado del programa";
    case SaveProblem::NoFileName:
        return "falta el nombre del fichero";
    }
    return systemReason(failure.error, FileAccess::Writing);
}

} // namespace korvent::files
