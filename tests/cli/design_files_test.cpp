#include "cli/cli_run.h"
#include "reports/picture_fixtures.h"
#include "text_compare.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace korvent::cli {
namespace {

using Json = nlohmann::ordered_json;

using testing::CliRun;
using testing::plus;
using testing::runCli;

struct RoundTrip {
    const char* name;
    std::vector<std::string> args;
    int code;
};

class CliDesignRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// The inputs saved with the flags run again from the file: the same JSON, the same exit code.
TEST_P(CliDesignRoundTrip, FileGivesTheSameJsonAsTheFlags) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "losa.korvent").string();
    const CliRun saved = runCli(plus(GetParam().args, {"--guardar-datos", file}));
    EXPECT_EQ(saved.code, GetParam().code) << saved.err;
    EXPECT_EQ(saved.err, "");
    EXPECT_EQ(saved.out, runCli(GetParam().args).out);

    const CliRun opened = runCli({"--datos", file});
    EXPECT_EQ(opened.code, GetParam().code) << opened.err;
    EXPECT_EQ(opened.err, "");
    EXPECT_TRUE(testing::SameText(opened.out, saved.out));
}

INSTANTIATE_TEST_SUITE_P(
    Calculations, CliDesignRoundTrip,
    ::testing::Values(
        RoundTrip{"SingleCaseWithPrices",
                  {"caso", "--chapa",       "0.8", "--fyap",           "280", "--fck",
                   "25",   "--tramos",      "1",   "--canto",          "120", "--luz",
                   "3,0",  "--fuego",       "60",  "--edificio",       "AB",  "--fyk",
                   "400",  "--coste-chapa", "1,5", "--coste-armadura", "0.9", "--coste-hormigon",
                   "85"},
                  0},
        RoundTrip{"SingleCaseTypedDepthStops",
                  {"caso", "--chapa", "1.2", "--tramos", "3", "--canto", "185", "--luz", "4"},
                  1},
        RoundTrip{"LoadTable",
                  {"tabla", "--chapa", "1", "--fyap", "350", "--fck", "30", "--tramos", "3",
                   "--fuego", "90", "--fyk", "500"},
                  0},
        RoundTrip{"LostFormwork",
                  {"encofrado", "--chapa",     "0.8", "--fyap",   "280", "--fck",
                   "25",        "--tramos",    "2",   "--canto",  "150", "--luz",
                   "3",         "--pavimento", "1",   "--fuego",  "60",  "--edificio",
                   "AB",        "--fyk",       "500", "--flecha", "400", "--sobrecarga",
                   "3"},
                  0},
        RoundTrip{"MaximumLoad",
                  {"sobrecarga", "--chapa",     "0.8", "--fyap",   "280", "--fck",
                   "25",         "--tramos",    "2",   "--canto",  "150", "--luz",
                   "3.0",        "--pavimento", "1",   "--fuego",  "60",  "--edificio",
                   "AB",         "--fyk",       "500", "--flecha", "400", "--diametro",
                   "10",         "--aneg",      "300"},
                  0}),
    [](const auto& test) { return std::string(test.param.name); });

// The file holds the texts as the form's boxes hold them: "3,0" typed on the single case is
// "3.0", "3.0" typed on frmQ is "3,0".
TEST(CliDesign, FileHoldsTheTextsOfTheBoxes) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "q.korvent").string();
    runCli({"sobrecarga", "--chapa", "0.8", "--canto", "15.5", "--luz", "3.0", "--guardar-datos",
            file});
    EXPECT_TRUE(testing::SameText(testing::readFile(file), R"({
  "formato": "korvent-datos",
  "version": 1,
  "calculo": "sobrecarga",
  "entradas": {
    "chapa": "0.8",
    "canto": "15.5",
    "luz": "3,0"
  }
}
)"));
}

// Flags given with the file take the place of its entries; the prices of the file are the cost
// estimate's.
TEST(CliDesign, FlagsTakeThePlaceOfTheFilesEntries) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "losa.korvent";
    std::ofstream(file) << R"({"formato": "korvent-datos", "version": 1, "calculo": "caso",
        "entradas": {"chapa": "0.8", "fyap": "280", "fck": "25", "tramos": "1", "canto": "120",
                     "luz": "5", "fuego": "60", "edificio": "AB", "fyk": "400"},
        "precios": {"chapa": "1.5", "armadura": "0.9", "hormigon": "85"},
        "proyecto": {"nombre": "Nave Ebro"}})";
    const CliRun opened = runCli({"--datos", file.string(), "--luz", "3"});
    const CliRun flags =
        runCli({"caso", "--chapa",       "0.8", "--fyap",           "280", "--fck",
                "25",   "--tramos",      "1",   "--canto",          "120", "--luz",
                "3",    "--fuego",       "60",  "--edificio",       "AB",  "--fyk",
                "400",  "--coste-chapa", "1.5", "--coste-armadura", "0.9", "--coste-hormigon",
                "85"});
    EXPECT_EQ(opened.code, 0) << opened.err;
    EXPECT_TRUE(testing::SameText(opened.out, flags.out));
    EXPECT_EQ(Json::parse(opened.out)["costes"]["MSFlexGrid2"],
              Json::array({"TOTAL", "23,78", "€/m²"}));
}

// Saving the design opened with other flags keeps the project of the file.
TEST(CliDesign, SavingAnOpenedDesignKeepsItsProject) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "a.korvent";
    std::ofstream(file) << R"({"formato": "korvent-datos", "version": 1, "calculo": "tabla",
        "entradas": {"chapa": "1"}, "proyecto": {"nombre": "Nave", "autor": "Ana"}})";
    const std::string copy = (folder.path() / "b.korvent").string();
    const CliRun r = runCli({"--datos", file.string(), "--fyk", "500", "--guardar-datos", copy});
    EXPECT_EQ(r.code, 1); // the table stops at the first list with no choice
    EXPECT_TRUE(testing::SameText(testing::readFile(copy), R"({
  "formato": "korvent-datos",
  "version": 1,
  "calculo": "tabla",
  "entradas": {
    "chapa": "1",
    "fyk": "500"
  },
  "proyecto": {
    "nombre": "Nave",
    "autor": "Ana",
    "notas": ""
  }
}
)"));
}

TEST(CliDesign, ReportOfAFileIsTheReportOfItsFlags) {
    const testing::TemporaryFolder folder;
    const std::vector<std::string> flags{
        "encofrado", "--chapa", "0.8",          "--fyap",     "280",   "--fck", "25",
        "--tramos",  "2",       "--canto",      "150",        "--luz", "3",     "--pavimento",
        "1",         "--fuego", "60",           "--edificio", "AB",    "--fyk", "500",
        "--flecha",  "400",     "--sobrecarga", "3"};
    const std::string file = (folder.path() / "losa.korvent").string();
    const std::string fromFlags = (folder.path() / "flags.txt").string();
    const std::string fromFile = (folder.path() / "file.txt").string();
    EXPECT_EQ(runCli(plus(flags, {"--informe", fromFlags, "--guardar-datos", file})).code, 0);
    const CliRun r = runCli({"--datos", file, "--informe", fromFile});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(testing::SameText(testing::readFile(fromFile), testing::readFile(fromFlags)));
    EXPECT_NE(testing::readFile(fromFile).find("ENCOFRADO PERDIDO"), std::string::npos);
}

TEST(CliDesign, DesignThatCannotBeSavedExitsWithOne) {
    const testing::TemporaryFolder folder;
    testing::writeFile(folder.path() / "datos", {'x'});
    const std::string file = (folder.path() / "datos" / "losa.korvent").string();
    const CliRun r = runCli({"tabla", "--chapa", "1", "--guardar-datos", file});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.out.empty());
    EXPECT_EQ(r.err, "korvent-cli: No se ha podido guardar el fichero de datos en \"" + file +
                         "\": una parte de la ruta no es una carpeta.\n");
}

TEST(CliDesign, UsageErrorsSaveNothing) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "losa.korvent").string();
    const std::string usage = std::string(kUsage) + "\nMás información: korvent-cli --help\n";
    EXPECT_EQ(runCli({"caso", "--chapa", "0.7", "--guardar-datos", file}).err,
              "korvent-cli: valor no válido para --chapa: 0.7 (admite 0.8, 0.9, 1, 1.2)\n" + usage);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(runCli({"caso", "--guardar-datos"}).err,
              "korvent-cli: falta el valor de --guardar-datos\n" + usage);
    EXPECT_EQ(runCli({"caso", "--guardar-datos", file, "--guardar-datos", file}).err,
              "korvent-cli: opción repetida: --guardar-datos\n" + usage);
    EXPECT_EQ(runCli({"--datos"}).err, "korvent-cli: falta el valor de --datos\n" + usage);
    EXPECT_FALSE(std::filesystem::exists(file));
}

struct HostileFile {
    const char* name;
    std::string bytes; // nothing written when empty and `missing`
    bool missing;
    std::string reason; // after the file's name
};

class CliHostileDesign : public ::testing::TestWithParam<HostileFile> {};

// Every design file that cannot be read: exit 2, its message, nothing printed or calculated.
TEST_P(CliHostileDesign, ExitsWithTwoAndItsMessage) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "x.korvent").string();
    if (!GetParam().missing) {
        std::ofstream(file, std::ios::binary) << GetParam().bytes;
    }
    const CliRun r = runCli({"--datos", file, "--luz", "3"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    std::string message = GetParam().reason;
    message.replace(message.find("FILE"), 4, "\"" + file + "\"");
    EXPECT_EQ(r.err, "korvent-cli: " + message + "\n");
}

const std::string kHeader = R"({"formato": "korvent-datos", "version": 1, )";

INSTANTIATE_TEST_SUITE_P(
    Files, CliHostileDesign,
    ::testing::Values(
        HostileFile{"Empty", "", false, "El fichero de datos FILE está vacío."},
        HostileFile{"Binary",
                    std::string("\x7f"
                                "ELF\x02\x01\x01\0\0\0",
                                10),
                    false,
                    "El fichero de datos FILE no es un fichero de datos del programa: no es un "
                    "texto JSON válido (error en el byte 1)."},
        HostileFile{"ThreeMegabytes", kHeader + std::string(3 * 1024 * 1024, ' ') + "}", false,
                    "El fichero de datos FILE no es un fichero de datos del programa: ocupa más "
                    "de 1 MiB."},
        HostileFile{"HundredThousandBrackets", std::string(100000, '[') + std::string(100000, ']'),
                    false,
                    "El fichero de datos FILE no es un fichero de datos del programa: tiene más "
                    "de 16 niveles de objetos o listas anidados."},
        HostileFile{"SpanAsNumber", kHeader + R"("calculo": "caso", "entradas": {"luz": 3}})",
                    false,
                    "El campo \"entradas.luz\" del fichero de datos FILE debe ser un texto."},
        HostileFile{"UnknownCalculation", kHeader + R"("calculo": "losa", "entradas": {}})", false,
                    "El campo \"calculo\" del fichero de datos FILE nombra un cálculo "
                    "desconocido, \"losa\"; los cálculos son \"caso\", \"tabla\", \"encofrado\" "
                    "y \"sobrecarga\"."},
        HostileFile{"Version999",
                    R"({"formato": "korvent-datos", "version": 999, "calculo": "caso"})", false,
                    "El fichero de datos es de una versión posterior del programa: FILE es de la "
                    "versión 999 y este programa lee hasta la versión 1."},
        HostileFile{"FireNotOnTheTablesList",
                    kHeader + R"("calculo": "tabla", "entradas": {"fuego": "180"}})", false,
                    "El campo \"entradas.fuego\" del fichero de datos FILE vale \"180\", que no "
                    "está en su lista (30, 60, 90, 120)."},
        HostileFile{"Missing", "", true, "No se puede abrir el fichero de datos FILE: no existe."}),
    [](const auto& test) { return std::string(test.param.name); });

// A design file and a batch that cannot be opened give the same reason, in words.
TEST(CliDesign, FilesThatCannotBeOpenedGiveTheSameReasonAsTheBatch) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path loop = folder.path() / "bucle.korvent";
    std::filesystem::create_symlink(loop, loop);
    const std::string tooLong = (folder.path() / std::string(300, 'a')).string();
    std::ofstream(folder.path() / "fichero") << "x";
    const std::string notAFolder = (folder.path() / "fichero" / "x.korvent").string();
    struct Reason {
        std::string file;
        std::string reason;
    };
    for (const Reason& c : {Reason{loop.string(), "la ruta tiene demasiados enlaces simbólicos"},
                            Reason{tooLong, "el nombre es demasiado largo"},
                            Reason{notAFolder, "una parte de la ruta no es una carpeta"}}) {
        const CliRun design = runCli({"--datos", c.file});
        EXPECT_EQ(design.code, 2);
        EXPECT_EQ(design.err, "korvent-cli: No se puede abrir el fichero de datos \"" + c.file +
                                  "\": " + c.reason + ".\n");
        const CliRun batch = runCli({"lote", c.file});
        EXPECT_EQ(batch.code, 2);
        EXPECT_EQ(batch.err,
                  "korvent-cli: lote: no se puede leer \"" + c.file + "\": " + c.reason + "\n");
    }
}

// The real tool: a design file that cannot be read exits with 2 and says why on stderr.
TEST(CliDesignProgram, MissingFileExitsWithTwo) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "no.korvent").string();
    int status = -1;
    const std::string err =
        testing::commandOutput(std::string(KORVENT_CLI_PATH) + " --datos " +
                                   testing::shellQuoted(file) + " 2>&1 >/dev/null",
                               &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err,
              "korvent-cli: No se puede abrir el fichero de datos \"" + file + "\": no existe.\n");
}

} // namespace
} // namespace korvent::cli
