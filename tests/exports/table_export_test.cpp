/*
 * Tests the file export of load tables: which file names pick CSV or XLSX, that both formats are
 * saved with nothing left in the temporary folder, that a read-only file, a missing temporary
 * folder or an empty name fail with a single Spanish message and keep the old bytes, and that an
 * exporter stopped by SIGINT or SIGTERM leaves no temporary folder. The save tests point TMPDIR at
 * a folder of their own, so any folder an export leaves there can be listed with namesIn. The CSV
 * file is compared with tableCsv, and the workbook is read back with readXlsx. The signal test
 * forks an exporter, uses inotify to wait for its first entry in that folder, then kills it.
 */
#include "environment_variable.h"
#include "exports/table_csv.h"
#include "exports/table_export.h"
#include "reports/picture_fixtures.h"
#include "reports/save_fixtures.h"
#include "table_fixtures.h"
#include "xlsx_reader.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvent::exports {
namespace {

namespace fs = std::filesystem;

// A file name and the format it should map to, or nullopt when the name maps to neither CSV nor
// XLSX.
struct FormatCase {
    const char* file;
    std::optional<TableExportFormat> format;
};

class ExportFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ExportFormat, FollowsTheExtension) {
    EXPECT_EQ(tableExportFormatFor(GetParam().file), GetParam().format) << GetParam().file;
}

// Case does not matter and directories with spaces are allowed, but only the last extension
// counts: "tablas.csv.txt" maps to nothing, as do a name that is only ".csv", ".xls" and ".pdf".
INSTANTIATE_TEST_SUITE_P(
    Names, ExportFormat,
    ::testing::Values(FormatCase{"tablas.csv", TableExportFormat::Csv},
                      FormatCase{"TABLAS.CSV", TableExportFormat::Csv},
                      FormatCase{"/tmp/a b/tablas.xlsx", TableExportFormat::Xlsx},
                      FormatCase{"tablas.XlSx", TableExportFormat::Xlsx},
                      FormatCase{"tablas.xls", std::nullopt}, FormatCase{"tablas", std::nullopt},
                      FormatCase{"tablas.csv.txt", std::nullopt}, FormatCase{".csv", std::nullopt},
                      FormatCase{"tablas.pdf", std::nullopt}));

// Both saves report into the same RecordedMessages, so an empty list afterwards means neither of
// them reported anything.
TEST(TableExport, SavesBothFormatsAndLeavesNoTemporaryFolder) {
    const testing::TemporaryFolder folder;
    const testing::TemporaryFolder temporary;
    // An empty TMPDIR of its own, so a folder left by the XLSX export shows up in namesIn below.
    const testing::EnvironmentVariable setting("TMPDIR", temporary.path().c_str());
    const calc::LoadTableResult result = testing::deck1Fyap350Fck30ThreeSpansR90();
    RecordedMessages messages;
    ASSERT_TRUE(
        saveTableExport(result, folder.path() / "tablas.csv", TableExportFormat::Csv, messages));
    ASSERT_TRUE(
        saveTableExport(result, folder.path() / "tablas.xlsx", TableExportFormat::Xlsx, messages));
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(testing::readFile(folder.path() / "tablas.csv"), tableCsv(result));
    const testing::XlsxBook book = testing::readXlsx(folder.path() / "tablas.xlsx");
    // One sheet for each of the four tables, plus one for the governing checks.
    ASSERT_EQ(book.sheets.size(), 5u);
    EXPECT_EQ(book.sheets[0].cells.at("A1").value, "TABLA DE SOBRECARGAS, Qmáx (kN/m²)");
    EXPECT_TRUE(testing::namesIn(temporary.path()).empty());
    // The destination holds exactly the two saved files, with nothing written beside them.
    EXPECT_EQ(testing::namesIn(folder.path()),
              (std::vector<std::string>{"tablas.csv", "tablas.xlsx"}));
}

// Each format refuses a file that cannot be written, reports it as read only, and leaves its three
// bytes "old" as they were.
TEST(TableExport, ReadOnlyFileIsRefusedAndKept) {
    const testing::TemporaryFolder folder;
    for (const auto& [name, format] : {std::pair{"tablas.csv", TableExportFormat::Csv},
                                       std::pair{"tablas.xlsx", TableExportFormat::Xlsx}}) {
        const fs::path file = folder.path() / name;
        testing::writeFile(file, {'o', 'l', 'd'});
        // Only read bits remain, for the owner and the group.
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
        RecordedMessages messages;
        EXPECT_FALSE(saveTableExport(testing::handMadeTable(), file, format, messages));
        EXPECT_EQ(messages.texts(),
                  std::vector<std::string>{"No se ha podido guardar el informe en \"" +
                                           file.string() + "\": el fichero es de solo lectura."});
        EXPECT_EQ(testing::readFile(file), "old");
    }
}

// The message shows that the XLSX export writes through the temporary folder. With TMPDIR naming a
// folder that does not exist, the save fails, names that folder and the reason, and the old
// content stays.
TEST(TableExport, WorkbookThatCannotBeBuiltKeepsTheOldFile) {
    const testing::TemporaryFolder folder;
    const fs::path missing = folder.path() / "sin-carpeta";
    const testing::EnvironmentVariable setting("TMPDIR", missing.c_str());
    const fs::path file = folder.path() / "tablas.xlsx";
    testing::writeFile(file, {'o', 'l', 'd'});
    RecordedMessages messages;
    EXPECT_FALSE(
        saveTableExport(testing::handMadeTable(), file, TableExportFormat::Xlsx, messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": no se ha podido escribir en la carpeta temporal \"" +
                                       missing.string() + "\" (la carpeta no existe)."});
    EXPECT_EQ(testing::readFile(file), "old");
}

// An empty path fails with a message that, unlike the others, quotes no file name.
TEST(TableExport, EmptyNameIsRefused) {
    RecordedMessages messages;
    EXPECT_FALSE(saveTableExport(testing::handMadeTable(), {}, TableExportFormat::Csv, messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe: falta el nombre del "
                                       "fichero."});
}

// The signal sent to the exporting child process.
struct SignalCase {
    int signal;
    bool unprivileged; // the exporting process runs as nobody (65534)
};

class XlsxExportSignals : public ::testing::TestWithParam<SignalCase> {};

// A process that exports workbooks over and over is stopped once its first private folder is
// made: it ends by the signal, as it would have, and leaves no folder behind; as root and as a
// user without privileges.
TEST_P(XlsxExportSignals, LeaveNoTemporaryFolder) {
    const SignalCase c = GetParam();
    // setuid and setgid need root, so the unprivileged cases are skipped for any other user.
    if (c.unprivileged && ::geteuid() != 0) {
        GTEST_SKIP() << "dropping to another user needs root";
    }
    const testing::TemporaryFolder folder;
    const testing::TemporaryFolder temporary;
    if (c.unprivileged) {
        // Both folders are handed to 65534, so the child can still create the workbook and its
        // temporary folders there after it drops to that user.
        ASSERT_EQ(::chown(folder.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(temporary.path().c_str(), 65534, 65534), 0);
    }
    // inotify reports the first entry created in the temporary folder. The parent blocks on it
    // instead of sleeping, so the signal arrives while an export is under way.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, temporary.path().c_str(), IN_CREATE), 0);
    const calc::LoadTableResult result = testing::deck1Fyap350Fck30ThreeSpansR90();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Exit code 2 marks a failed drop. The parent then sees a normal exit instead of a signal,
        // and the WIFSIGNALED assertion prints that code.
        if (c.unprivileged && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        // Restores the default action, so that ending by the signal is what the process would do
        // without the export.
        std::signal(c.signal, SIG_DFL);
        ::setenv("TMPDIR", temporary.path().c_str(), 1);
        RecordedMessages messages;
        // Exports without end, so the child stops only when the signal arrives.
        for (;;) {
            saveTableExport(result, folder.path() / "tablas.xlsx", TableExportFormat::Xlsx,
                            messages);
        }
    }
    // Room for one event with the longest file name. The read blocks until the child creates its
    // first entry.
    alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
    const ssize_t got = ::read(watch, event, sizeof event);
    ::kill(pid, c.signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(watch);
    // Asserted only after the child has been reaped; an earlier failed assertion would return with
    // the child still looping.
    ASSERT_GT(got, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.signal);
    // Whatever step the child was on when it was killed, no temporary folder is left once it has
    // exited.
    EXPECT_EQ(testing::namesIn(temporary.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, XlsxExportSignals,
                         ::testing::Values(SignalCase{SIGINT, false}, SignalCase{SIGTERM, false},
                                           SignalCase{SIGINT, true}, SignalCase{SIGTERM, true}),
                         [](const ::testing::TestParamInfo<SignalCase>& p) {
                             // Names such as "SIGINTAsNobody". Any signal other than SIGINT is
                             // named SIGTERM, which is enough for the two signals used here.
                             return std::string(p.param.signal == SIGINT ? "SIGINT" : "SIGTERM") +
                                    (p.param.unprivileged ? "AsNobody" : "");
                         });

} // namespace
} // namespace korvent::exports
