#include "cli/standard_output.h"
#include "reports/picture_fixtures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// Output the system refuses is not lost in silence: the real tool with its standard output on a
// full disk (/dev/full) or closed says so and exits with 1.
namespace korvent::cli {
namespace {

namespace fs = std::filesystem;
using korvent::testing::TemporaryFolder;

// Where the tool's standard output goes.
enum class Output { FullDisk, Closed };

struct ToolRun {
    int exitCode = -1; // -1 when the tool did not exit by itself
    std::string err;
};

// Runs the tool with `args`, its standard output as `output`, standard input from /dev/null and
// standard error into a file of `folder`.
ToolRun runTool(const std::vector<std::string>& args, Output output, const fs::path& folder) {
    const fs::path errFile = folder / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output == Output::FullDisk) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words{KORVENT_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    ToolRun run;
    if (::posix_spawn(&child, KORVENT_CLI_PATH, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.err = korvent::testing::readFile(errFile);
    return run;
}

const std::vector<std::string> kSingleCase{
    "caso", "--chapa", "0.8", "--fyap",  "280", "--fck",      "25", "--tramos", "1",  "--canto",
    "120",  "--luz",   "3",   "--fuego", "60",  "--edificio", "AB", "--fyk",    "400"};

struct RefusedOutputCase {
    const char* name;
    std::vector<std::string> args;
};

class RefusedOutput : public ::testing::TestWithParam<RefusedOutputCase> {};

TEST_P(RefusedOutput, GivesItsReasonAndExitCode1) {
    const TemporaryFolder folder;
    korvent::testing::writeFile(folder.path() / "casos.jsonl",
                                {'{', '"', 'c', 'a', 'l', 'c', 'u', 'l', 'o', '"', ':', '"', 'c',
                                 'a', 's', 'o', '"', '}', '\n'});
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args) {
        if (arg == "FOLDER/casos.jsonl") {
            arg = (folder.path() / "casos.jsonl").string();
        }
    }
    const ToolRun full = runTool(args, Output::FullDisk, folder.path());
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "korvent-cli: no se ha podido escribir la salida estándar: no queda "
                        "espacio en el disco\n");
    const ToolRun closed = runTool(args, Output::Closed, folder.path());
    EXPECT_EQ(closed.exitCode, 1);
    EXPECT_EQ(closed.err,
              "korvent-cli: no se ha podido escribir la salida estándar: no está abierta\n");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedOutput,
    ::testing::Values(
        RefusedOutputCase{"Caso", kSingleCase},
        RefusedOutputCase{"Tabla",
                          {"tabla", "--chapa", "1", "--fyap", "350", "--fck", "30", "--tramos", "3",
                           "--fuego", "90", "--fyk", "500"}},
        RefusedOutputCase{"Encofrado",
                          {"encofrado", "--chapa", "0.8", "--tramos", "2", "--luz", "3"}},
        RefusedOutputCase{"Sobrecarga",
                          {"sobrecarga", "--chapa", "0.8", "--tramos", "2", "--luz", "3"}},
        RefusedOutputCase{"Lote", {"lote", "FOLDER/casos.jsonl"}},
        RefusedOutputCase{"Help", {"--help"}}, RefusedOutputCase{"CasoHelp", {"caso", "--help"}},
        RefusedOutputCase{"Version", {"--version"}}),
    [](const ::testing::TestParamInfo<RefusedOutputCase>& p) { return p.param.name; });

// A batch far longer than the output buffer, whose writes are refused part way.
TEST(RefusedOutput, EndsALongBatch) {
    const TemporaryFolder folder;
    std::string lines;
    for (int i = 0; i < 20000; ++i) {
        lines += "{\"calculo\":\"tabla\"}\n";
    }
    korvent::testing::writeFile(folder.path() / "casos.jsonl", {lines.begin(), lines.end()});
    const ToolRun run = runTool({"lote", (folder.path() / "casos.jsonl").string()},
                                Output::FullDisk, folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "korvent-cli: no se ha podido escribir la salida estándar: no queda "
                       "espacio en el disco\n");
}

// In-process, a stream that refuses its output without a system reason.
TEST(FinishOutput, AStreamThatFailedGivesExitCode1) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(finishOutput(out, err, 2), 2);
    EXPECT_EQ(err.str(), "");
    out.setstate(std::ios::badbit);
    EXPECT_EQ(finishOutput(out, err, 0), 1);
    EXPECT_EQ(err.str(), "korvent-cli: no se ha podido escribir la salida estándar\n");
}

} // namespace
} // namespace korvent::cli
