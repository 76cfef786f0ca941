#include "cli/cli_run.h"
#include "cli/table_export.h"
#include "exports/table_csv.h"
#include "exports/table_fixtures.h"
#include "exports/unzip.h"
#include "reports/picture_fixtures.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace korvent::cli {
namespace {

namespace fs = std::filesystem;

// testing::deck1Fyap350Fck30ThreeSpansR90 as korvent-cli arguments.
const std::vector<std::string> kDeck1R90Table{"tabla", "--chapa", "1",        "--fyap", "350",
                                              "--fck", "30",      "--tramos", "3",      "--fuego",
                                              "90",    "--fyk",   "500"};

using testing::CliRun;

CliRun run(const std::vector<std::string>& args, const std::string& file) {
    return testing::runCli(testing::plus(args, {"--informe", file}));
}

TEST(CliTableExport, WritesTheCsvFileBesideTheUsualOutput) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "tablas.csv").string();
    const CliRun r = run(kDeck1R90Table, file);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, testing::runCli(kDeck1R90Table).out);
    EXPECT_EQ(testing::readFile(file),
              exports::tableCsv(testing::deck1Fyap350Fck30ThreeSpansR90()));
}

TEST(CliTableExport, WritesTheWorkbook) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "Tablas.XLSX").string();
    const CliRun r = run(kDeck1R90Table, file);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string workbook = testing::unzipMember(file, "xl/workbook.xml");
    for (const char* name : {"SOBRECARGAS", "NEGATIVOS", "POSITIVOS", "DIÁMETROS", "CRITERIO"}) {
        EXPECT_NE(workbook.find(std::string("<sheet name=\"") + name + "\""), std::string::npos)
            << name;
    }
    EXPECT_NE(testing::unzipMember(file, "xl/sharedStrings.xml")
                  .find("TABLA DE SOBRECARGAS, Qmáx (kN/m²)"),
              std::string::npos);
}

TEST(CliTableExport, StoppedCalculationWritesNoFile) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "tablas.csv").string();
    // No sheet chosen.
    const CliRun r = run(testing::withoutFlag(kDeck1R90Table, "--chapa"), file);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "korvent-cli: --informe: el cálculo se detuvo en el mensaje \"Es necesario "
                     "escoger un ESPESOR de CHAPA\"; no se escriben las tablas\n");
    EXPECT_FALSE(fs::exists(file));
}

TEST(CliTableExport, FileThatCannotBeSavedIsKeptAndExitsWithOne) {
    const testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.xlsx";
    testing::writeFile(file, {'o', 'l', 'd'});
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    const CliRun r = run(kDeck1R90Table, file.string());
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "korvent-cli: --informe: No se ha podido guardar el informe en \"" +
                         file.string() + "\": el fichero es de solo lectura.\n");
    EXPECT_EQ(testing::readFile(file), "old");
}

// The real executable writes both files.
TEST(CliTableExportProgram, WritesBothFiles) {
    const testing::TemporaryFolder folder;
    for (const char* name : {"tablas.csv", "tablas.xlsx"}) {
        std::string command = std::string("timeout 60 ") + KORVENT_CLI_PATH;
        for (const std::string& arg : kDeck1R90Table) {
            command += " " + arg;
        }
        command += " --informe '" + (folder.path() / name).string() + "' >/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << name;
    }
    EXPECT_EQ(testing::readFile(folder.path() / "tablas.csv").rfind("\xEF\xBB\xBFTABLA DE", 0), 0u);
    EXPECT_NE(testing::unzipMember(folder.path() / "tablas.xlsx", "xl/worksheets/sheet5.xml"), "");
}

} // namespace
} // namespace korvent::cli
