#include "environment_variable.h"
#include "files/scratch_folder.h"
#include "reports/picture_fixtures.h"
#include "reports/save_fixtures.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvent::files {
namespace {

namespace fs = std::filesystem;
using testing::namesIn;
using testing::TemporaryFolder;

TEST(ScratchFolder, IsPrivateAndRemovedWithItsFiles) {
    const TemporaryFolder tmpdir;
    const testing::EnvironmentVariable variable("TMPDIR", tmpdir.path().c_str());
    {
        const ScratchFolder folder("korvent-prueba-");
        ASSERT_TRUE(folder.created());
        EXPECT_EQ(folder.path().parent_path(), tmpdir.path());
        EXPECT_EQ(folder.path().filename().string().rfind("korvent-prueba-", 0), 0u);
        EXPECT_EQ(fs::status(folder.path()).permissions(), fs::perms::owner_all);
        std::ofstream(folder.path() / "a") << "a";
        std::ofstream(folder.path() / "b") << "b";
    }
    EXPECT_EQ(namesIn(tmpdir.path()), std::vector<std::string>{});
}

TEST(ScratchFolder, ThatCannotBeMadeSaysWhy) {
    const testing::EnvironmentVariable variable("TMPDIR", "/nonexistent/korvent");
    const ScratchFolder folder("korvent-prueba-");
    EXPECT_FALSE(folder.created());
    EXPECT_EQ(folder.error(), ENOENT);
    EXPECT_EQ(folder.parent(), fs::path("/nonexistent/korvent"));
}

struct SignalCase {
    int signal;
    bool unprivileged; // the child runs as nobody (65534)
};

class ScratchFolderSignals : public ::testing::TestWithParam<SignalCase> {};

// The process is stopped while the folder holds files: it ends by the signal, as it would have,
// and leaves no folder behind; as root and as a user without privileges.
TEST_P(ScratchFolderSignals, RemoveTheFolderAndItsFiles) {
    const SignalCase c = GetParam();
    if (c.unprivileged && ::geteuid() != 0) {
        GTEST_SKIP() << "dropping to another user needs root";
    }
    const TemporaryFolder tmpdir;
    if (c.unprivileged) {
        ASSERT_EQ(::chown(tmpdir.path().c_str(), 65534, 65534), 0);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (c.unprivileged && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        std::signal(c.signal, SIG_DFL);
        ::setenv("TMPDIR", tmpdir.path().c_str(), 1);
        const ScratchFolder folder("korvent-xlsx-");
        std::ofstream(folder.path() / "tablas.xlsx") << "PK";
        std::ofstream(folder.path() / ".oculto") << "x";
        ::raise(c.signal);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.signal);
    EXPECT_EQ(namesIn(tmpdir.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, ScratchFolderSignals,
                         ::testing::Values(SignalCase{SIGINT, false}, SignalCase{SIGTERM, false},
                                           SignalCase{SIGHUP, false}, SignalCase{SIGTERM, true}),
                         [](const ::testing::TestParamInfo<SignalCase>& p) {
                             const std::string name = p.param.signal == SIGINT    ? "SIGINT"
                                                      : p.param.signal == SIGTERM ? "SIGTERM"
                                                                                  : "SIGHUP";
                             return name + (p.param.unprivileged ? "AsNobody" : "AsRoot");
                         });

} // namespace
} // namespace korvent::files
