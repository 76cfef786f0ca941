#include "cli/cli_run.h"
#include "print/pdf_reader.h"
#include "reports/picture_fixtures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

// korvent-cli tabla --informe NAME.pdf, run as a command: the module that draws the PDF is
// loaded from beside the tool.
namespace korvent::cli {
namespace {

namespace fs = std::filesystem;
using korvent::testing::CliRun;
using korvent::testing::commandOutput;
using korvent::testing::shellQuoted;
using korvent::testing::TemporaryFolder;

// A 0.8 mm sheet of 280 N/mm², C25, three spans, R90, fyk 500.
const std::string kTable = " tabla --chapa 0.8 --fyap 280 --fck 25 --tramos 3 --fuego 90 --fyk 500";

// Runs the tool with `arguments` and `environment` before it; its standard error goes to a file
// of `folder`.
CliRun runTool(const std::string& arguments, const fs::path& folder,
               const std::string& environment = {}) {
    const fs::path err = folder / "stderr.txt";
    CliRun run;
    run.out = commandOutput(environment + " timeout 60 " + KORVENT_CLI_PATH + arguments + " 2>" +
                                shellQuoted(err.string()),
                            &run.code);
    run.err = korvent::testing::readFile(err);
    fs::remove(err);
    return run;
}

TEST(CliTablesPdf, WritesTheFourTablesBesideTheJson) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.pdf";
    const CliRun run = runTool(kTable + " --informe " + shellQuoted(file.string()), folder.path());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(nlohmann::json::parse(run.out)["celdas"].size(), 16u);
    EXPECT_EQ(korvent::testing::pdfInfo(file, "Pages"), "4");
    EXPECT_EQ(korvent::testing::pdfInfo(file, "Page size"), "842 x 595 pts (A4)");
    const std::vector<std::string> pages = korvent::testing::pdfPages(file);
    ASSERT_EQ(pages.size(), 4u);
    // 2 m: the two red depths empty, then 15,18 kN/m² at 140 mm; a bar of 10 end and 8 central.
    EXPECT_TRUE(std::regex_search(pages[0], std::regex("\n +2 +15,18 +16,74 ")));
    EXPECT_TRUE(std::regex_search(pages[3], std::regex("\n +2 +10 */ *8 ")));
    EXPECT_NE(pages[3].find("Página 4 de 4"), std::string::npos);
}

// The tables of a design file name its project in their footers.
TEST(CliTablesPdf, DesignFileNamesItsProjectInTheFooters) {
    const TemporaryFolder folder;
    const fs::path design = folder.path() / "tabla.korvent";
    std::ofstream(design) << R"({"formato": "korvent-datos", "version": 1, "calculo": "tabla",
        "entradas": {"chapa": "0.8", "fyap": "280", "fck": "25", "tramos": "3", "fuego": "90",
                     "fyk": "500"},
        "proyecto": {"nombre": "Nave Ebro", "autor": "Ana Ruiz"}})";
    const fs::path file = folder.path() / "tablas.pdf";
    const CliRun run = runTool(" --datos " + shellQuoted(design.string()) + " --informe " +
                                   shellQuoted(file.string()),
                               folder.path());
    EXPECT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> pages = korvent::testing::pdfPages(file);
    ASSERT_EQ(pages.size(), 4u);
    for (const std::string& page : pages) {
        EXPECT_TRUE(std::regex_search(
            page, std::regex("VALDORA KORVENT · TABLA DE SOBRECARGAS · Nave Ebro · Ana Ruiz {2,}")))
            << page;
    }
}

// A name that is neither a PDF nor a spreadsheet file is refused before the calculation runs.
TEST(CliTablesPdf, AnyOtherNameIsStillRefused) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.txt";
    const CliRun run = runTool(kTable + " --informe " + shellQuoted(file.string()), folder.path());
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(
        "korvent-cli: --informe: las tablas de sobrecargas se guardan en un fichero .pdf, .csv o "
        ".xlsx: " +
        file.string() + "\nuso: "));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(CliTablesPdf, AStoppedCalculationWritesNoTables) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.pdf";
    const CliRun run =
        runTool(" tabla --fyap 280 --fck 25 --tramos 3 --fuego 90 --fyk 500 --informe " +
                    shellQuoted(file.string()),
                folder.path());
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "korvent-cli: --informe: el cálculo se detuvo en el mensaje \"Es necesario "
                       "escoger un ESPESOR de CHAPA\"; no se escriben las tablas\n");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// The pictures a folder lacks are named; the tables are written without them.
TEST(CliTablesPdf, NamesThePicturesLeftOut) {
    const TemporaryFolder pictures;
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.pdf";
    const CliRun run = runTool(kTable + " --informe " + shellQuoted(file.string()), folder.path(),
                               "KORVENT_PICTURES=" + shellQuoted(pictures.path().string()));
    EXPECT_EQ(run.code, 0);
    std::string expected;
    for (const char* name : {"3TRAMS.bmp", "Aneg50.bmp", "Apos50.bmp", "50.bmp"}) {
        expected += "korvent-cli: --informe: la imagen \"" + (pictures.path() / name).string() +
                    "\" queda fuera de las tablas: no existe\n";
    }
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(korvent::testing::pdfInfo(file, "Pages"), "4");
}

TEST(CliTablesPdf, AFileThatCannotBeSavedGivesItsReason) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "no-existe" / "tablas.pdf";
    const CliRun run = runTool(kTable + " --informe " + shellQuoted(file.string()), folder.path());
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "korvent-cli: --informe: No se ha podido guardar el informe en \"" +
                           file.string() + "\": la carpeta no existe.\n");
}

} // namespace
} // namespace korvent::cli
