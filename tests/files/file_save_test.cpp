#include "files/file_save.h"
#include "reports/picture_fixtures.h"
#include "reports/save_fixtures.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvent::files {
namespace {

namespace fs = std::filesystem;
using testing::ImmutableFolder;
using testing::namesIn;
using testing::readFile;
using testing::TemporaryFolder;

void writeText(const fs::path& file, std::string_view text) {
    testing::writeFile(file, {text.begin(), text.end()});
}

fs::perms permissionsOf(const fs::path& file) {
    return fs::symlink_status(file).permissions();
}

struct LongNameCase {
    std::size_t bytes;
    std::optional<SaveFailure> failure;
};

class LongNames : public ::testing::TestWithParam<LongNameCase> {};

// The file system allows names of up to 255 bytes; the temporary name must not shorten that.
TEST_P(LongNames, AreSavedUpTo255Bytes) {
    const TemporaryFolder folder;
    const std::string name = std::string(GetParam().bytes - 4, 'a') + ".rtf";
    const fs::path file = folder.path() / name;
    EXPECT_EQ(saveFile(file, "informe"), GetParam().failure);
    if (GetParam().failure) {
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{});
    } else {
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name});
        EXPECT_EQ(readFile(file), "informe");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, LongNames,
    ::testing::Values(LongNameCase{247, std::nullopt}, LongNameCase{250, std::nullopt},
                      LongNameCase{255, std::nullopt},
                      LongNameCase{256, SaveFailure{SaveProblem::System, ENAMETOOLONG}}));

// Read-only by its permission bits, which root, who may write any file, must respect too.
TEST(FileSave, AReadOnlyFileIsRefusedAndKept) {
    for (const fs::perms mode :
         {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
          fs::perms::owner_read, fs::perms::none}) {
        const TemporaryFolder folder;
        const fs::path file = folder.path() / "informe.rtf";
        writeText(file, "old");
        fs::permissions(file, mode);
        const std::optional<SaveFailure> failure = saveFile(file, "nuevo");
        ASSERT_TRUE(failure);
        EXPECT_EQ(saveFailureReason(*failure), "el fichero es de solo lectura");
        EXPECT_EQ(readFile(file), "old");
        EXPECT_EQ(permissionsOf(file), mode);
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"informe.rtf"});
    }
}

struct LinkCase {
    const char* name;
    const char* target; // as written in the link, from the folder "enlaces"
    const char* saved;  // the file that gets the bytes, from the temporary folder
};

class Links : public ::testing::TestWithParam<LinkCase> {};

// The report goes into the file the link names, in that file's folder; the link stays.
TEST_P(Links, AreFollowedAndStay) {
    const TemporaryFolder folder;
    fs::create_directory(folder.path() / "enlaces");
    fs::create_directory(folder.path() / "informes");
    writeText(folder.path() / "informes" / "informe.rtf", "old");
    fs::create_symlink("../informes/informe.rtf", folder.path() / "enlaces" / "segundo");
    const fs::path link = folder.path() / "enlaces" / "informe.rtf";
    fs::create_symlink(GetParam().target, link);

    EXPECT_EQ(saveFile(link, "nuevo"), std::nullopt);
    EXPECT_EQ(fs::read_symlink(link), GetParam().target);
    EXPECT_EQ(readFile(folder.path() / GetParam().saved), "nuevo");
    EXPECT_EQ(namesIn(folder.path() / "enlaces"),
              (std::vector<std::string>{"informe.rtf", "segundo"}));
    std::vector<std::string> reports{"informe.rtf"};
    if (std::string_view(GetParam().saved) == "informes/nuevo.rtf") {
        reports.push_back("nuevo.rtf");
    }
    EXPECT_EQ(namesIn(folder.path() / "informes"), reports);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Links,
    ::testing::Values(LinkCase{"Relative", "../informes/informe.rtf", "informes/informe.rtf"},
                      LinkCase{"ThroughAnotherLink", "segundo", "informes/informe.rtf"},
                      LinkCase{"ToANewFile", "../informes/nuevo.rtf", "informes/nuevo.rtf"}),
    [](const ::testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

TEST(FileSave, AnAbsoluteLinkIsFollowed) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const fs::path target = elsewhere.path() / "informe.rtf";
    writeText(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = folder.path() / "informe.rtf";
    fs::create_symlink(target, link);
    EXPECT_EQ(saveFile(link, "nuevo"), std::nullopt);
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_EQ(readFile(target), "nuevo");
    EXPECT_EQ(permissionsOf(target), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(namesIn(elsewhere.path()), std::vector<std::string>{"informe.rtf"});
}

TEST(FileSave, ALinkToAReadOnlyFileIsRefused) {
    const TemporaryFolder folder;
    writeText(folder.path() / "informe.rtf", "old");
    fs::permissions(folder.path() / "informe.rtf", fs::perms::owner_read);
    fs::create_symlink("informe.rtf", folder.path() / "enlace.rtf");
    EXPECT_EQ(saveFile(folder.path() / "enlace.rtf", "nuevo"),
              (SaveFailure{SaveProblem::ReadOnlyFile, 0}));
    EXPECT_EQ(readFile(folder.path() / "informe.rtf"), "old");
}

TEST(FileSave, ALinkThatLeadsToItselfIsRefused) {
    const TemporaryFolder folder;
    fs::create_symlink("informe.rtf", folder.path() / "informe.rtf");
    const std::optional<SaveFailure> failure = saveFile(folder.path() / "informe.rtf", "nuevo");
    ASSERT_TRUE(failure);
    EXPECT_EQ(saveFailureReason(*failure), "la ruta tiene demasiados enlaces simbólicos");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "informe.rtf"));
}

// A pipe or a device is not replaced by a file, nor opened: the save would wait on a pipe.
TEST(FileSave, APipeOrADeviceIsRefused) {
    const TemporaryFolder folder;
    const fs::path pipe = folder.path() / "tuberia";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink("tuberia", folder.path() / "enlace");
    fs::create_symlink("/dev/zero", folder.path() / "dispositivo");
    for (const char* name : {"tuberia", "enlace", "dispositivo"}) {
        const std::optional<SaveFailure> failure = saveFile(folder.path() / name, "nuevo");
        ASSERT_TRUE(failure) << name;
        EXPECT_EQ(saveFailureReason(*failure),
                  "ese nombre es de un dispositivo o de una tubería, no de un fichero");
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "enlace"));
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"dispositivo", "enlace", "tuberia"}));
}

// Not even root may add a file to an immutable folder, but it may still write the files in it:
// the existing file is rewritten in place, the longer old content cut to the new.
TEST(FileSave, AWritableFileInAReadOnlyFolderIsRewrittenInPlace) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.rtf";
    writeText(file, "un informe anterior más largo");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::optional<SaveFailure> failure;
    {
        const ImmutableFolder readOnly(folder.path());
        if (!readOnly.isSet()) {
            GTEST_SKIP() << "this file system cannot make a folder immutable";
        }
        failure = saveFile(file, "nuevo");
    }
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(readFile(file), "nuevo");
    EXPECT_EQ(permissionsOf(file),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"informe.rtf"});
}

TEST(FileSave, AReadOnlyFileInAReadOnlyFolderIsRefused) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.rtf";
    writeText(file, "old");
    fs::permissions(file, fs::perms::owner_read);
    std::optional<SaveFailure> failure;
    {
        const ImmutableFolder readOnly(folder.path());
        if (!readOnly.isSet()) {
            GTEST_SKIP() << "this file system cannot make a folder immutable";
        }
        failure = saveFile(file, "nuevo");
    }
    EXPECT_EQ(failure, (SaveFailure{SaveProblem::ReadOnlyFile, 0}));
    EXPECT_EQ(readFile(file), "old");
}

struct FolderCase {
    const char* file;
    const char* reason;
};

class Folders : public ::testing::TestWithParam<FolderCase> {};

// A folder that exists but takes no files (the process information of /proc) is not a missing
// folder.
TEST_P(Folders, GiveTheirRealReason) {
    const std::optional<SaveFailure> failure = saveFile(GetParam().file, "nuevo");
    ASSERT_TRUE(failure);
    EXPECT_EQ(saveFailureReason(*failure), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Folders,
    ::testing::Values(FolderCase{"/proc/informe.rtf", "la carpeta no admite ficheros nuevos"},
                      FolderCase{"/proc/self/informe.rtf", "la carpeta no admite ficheros nuevos"},
                      FolderCase{"/nonexistent/korvent/informe.rtf", "la carpeta no existe"}));

// An empty name, or one ending in "/", names no file; only a folder that is there is one.
TEST(FileSave, ANameOfNoFileIsNotTakenForAFolder) {
    const TemporaryFolder folder;
    fs::create_directory(folder.path() / "carpeta");
    const auto reason = [](const fs::path& file) {
        const std::optional<SaveFailure> failure = saveFile(file, "nuevo");
        return failure ? saveFailureReason(*failure) : std::string("guardado");
    };
    EXPECT_EQ(reason(""), "falta el nombre del fichero");
    EXPECT_EQ(reason(folder.path().string() + "/nada/"), "falta el nombre del fichero");
    EXPECT_EQ(reason(folder.path().string() + "/carpeta/"), "ya existe una carpeta con ese nombre");
    EXPECT_EQ(reason(folder.path() / "carpeta"), "ya existe una carpeta con ese nombre");
    EXPECT_EQ(reason(folder.path() / "carpeta" / ".."), "ya existe una carpeta con ese nombre");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"carpeta"});
}

// Runs `child` in a forked process and returns its wait status.
template <class Child> int inChild(Child child) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(child());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// A file-size limit fails the write with its message instead of ending the process with
// SIGXFSZ, whose default action the child keeps.
TEST(FileSave, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProcess) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.rtf";
    writeText(file, "old");
    const int status = inChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::optional<SaveFailure> failure = saveFile(file, std::string(4096, 'x'));
        return failure &&
                       saveFailureReason(*failure) == "el fichero supera el tamaño máximo admitido"
                   ? 0
                   : 1;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"informe.rtf"});
}

class EndingSignals : public ::testing::TestWithParam<int> {};

// The process is stopped while it writes 64 MiB: it ends by the signal, as it would have, and
// leaves the old file and no temporary file.
TEST_P(EndingSignals, RemoveTheTemporaryFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.rtf";
    writeText(file, "old");
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), IN_CREATE), 0);
    constexpr std::size_t kBytes = std::size_t{64} << 20;
    // Pages never written read as zeros and take no memory.
    void* zeros = ::mmap(nullptr, kBytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(zeros, MAP_FAILED);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(GetParam(), SIG_DFL);
        saveFile(file, std::string_view(static_cast<const char*>(zeros), kBytes));
        ::_exit(0);
    }
    alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
    const ssize_t got = ::read(watch, event, sizeof event); // the temporary file is created
    ::kill(pid, GetParam());
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(watch);
    ::munmap(zeros, kBytes);
    ASSERT_GT(got, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam());
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"informe.rtf"});
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignals, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::string(p.param == SIGINT    ? "SIGINT"
                                                : p.param == SIGTERM ? "SIGTERM"
                                                                     : "SIGHUP");
                         });

// A signal the program handles itself is left to it, and the save leaves every signal as it
// found it.
TEST(FileSave, LeavesTheProgramsOwnSignalHandling) {
    const TemporaryFolder folder;
    const int status = inChild([&] {
        static volatile std::sig_atomic_t seen = 0;
        std::signal(SIGINT, [](int) { seen = 1; });
        std::signal(SIGTERM, SIG_IGN);
        const bool saved = !saveFile(folder.path() / "informe.rtf", "nuevo");
        ::raise(SIGINT);
        ::raise(SIGTERM);
        struct sigaction limit {};
        ::sigaction(SIGXFSZ, nullptr, &limit);
        return saved && seen == 1 && limit.sa_handler == SIG_DFL ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace korvent::files
