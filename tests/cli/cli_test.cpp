#include "calc/lost_formwork_design.h"
#include "calc/maximum_load.h"
#include "calc/single_case.h"
#include "cli/cli.h"
#include "reports/lost_formwork_report.h"
#include "reports/maximum_load_report.h"
#include "reports/picture_fixtures.h"
#include "reports/rtf_reader.h"
#include "reports/single_case_report.h"
#include "text_compare.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace korvent::cli {
namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun runCli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = Run(args, out, err);
    return {code, out.str(), err.str()};
}

const std::vector<std::string> kWorkedCase{
    "caso", "--chapa", "0.8", "--fyap",  "280", "--fck",      "25", "--tramos", "1",  "--canto",
    "120",  "--luz",   "3",   "--fuego", "60",  "--edificio", "AB", "--fyk",    "400"};

TEST(Cli, SingleCaseReachesItsResult) {
    const CliRun r = runCli(kWorkedCase);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"lblQmàx\":\"4,29\""), std::string::npos);
    EXPECT_NE(r.out.find("\"lblFallida\":\"RASANTE\""), std::string::npos);
    EXPECT_NE(r.out.find("\"imgApos\":\"30.bmp\""), std::string::npos);
    EXPECT_NE(r.out.find("\"Tp\":0.76,"), std::string::npos);
    EXPECT_NE(r.out.find("\"Aneg\":\"240,\""), std::string::npos);
    EXPECT_NE(r.out.find("\"E\":null"), std::string::npos);
}

TEST(Cli, TypedTextsPassTheKeyFilter) {
    std::vector<std::string> args = kWorkedCase;
    args[12] = "3,0m"; // --luz: the comma arrives as a point, the letter is dropped
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"Llum\":3,"), std::string::npos);
}

TEST(Cli, StopAtAMessageExitsWithOne) {
    std::vector<std::string> args = kWorkedCase;
    args[10] = "185"; // --canto typed into the box
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(
        r.out.rfind("{\"mensajes\":[\"Altura de hormigón NO válida\"],\"detenido\":true,"
                    "\"foco\":\"cboH\",\"limpieza\":{\"textos\":{\"cboH\":\"\"},\"listas\":[]},",
                    0),
        0u)
        << r.out;
}

TEST(Cli, CostEstimateFollowsTheSingleCase) {
    std::vector<std::string> args = kWorkedCase;
    for (const char* word :
         {"--coste-chapa", "1,5", "--coste-armadura", "0.9", "--coste-hormigon", "85"}) {
        args.emplace_back(word);
    }
    const CliRun withPrices = runCli(args);
    EXPECT_EQ(withPrices.code, 0);
    EXPECT_NE(withPrices.out.find("\"MSFlexGrid2\":[\"TOTAL\",\"23,78\",\"€/m²\"]"),
              std::string::npos)
        << withPrices.out;

    args.back() = "0";
    const CliRun refused = runCli(args);
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.out.find("\"costes\":{\"mensajes\":[\"Se debe escoger un valor para el Coste "
                               "del HORMIGÓN\"],\"detenido\":true,\"foco\":\"txtFormigó\""),
              std::string::npos);
}

TEST(Cli, TableWritesSixteenRowsOfSevenCells) {
    const CliRun r = runCli({"tabla", "--chapa", "1", "--fyap", "350", "--fck", "30", "--tramos",
                             "3", "--fuego", "90", "--fyk", "500"});
    EXPECT_EQ(r.code, 0) << r.err;
    std::size_t cells = 0;
    for (std::size_t at = r.out.find("{\"estado\":"); at != std::string::npos;
         at = r.out.find("{\"estado\":", at + 1)) {
        ++cells;
    }
    EXPECT_EQ(cells, 112u);
    EXPECT_NE(r.out.find("\"estado\":\"aislamiento\""), std::string::npos);
    EXPECT_NE(r.out.find("\"disposicionAncha\":true"), std::string::npos);
}

const std::vector<std::string> kLostFormwork{
    "encofrado", "--chapa", "0.8",          "--fyap",     "280",   "--fck", "25",
    "--tramos",  "2",       "--canto",      "150",        "--luz", "3",     "--pavimento",
    "1",         "--fuego", "60",           "--edificio", "AB",    "--fyk", "500",
    "--flecha",  "400",     "--sobrecarga", "3"};

TEST(Cli, LostFormworkDesignReachesItsResult) {
    const CliRun r = runCli(kLostFormwork);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"lblApos\":\"144,88\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"lblDpos\":\"8\""), std::string::npos);
    EXPECT_NE(r.out.find("\"imgApos\":\"30.bmp\""), std::string::npos);
    EXPECT_NE(r.out.find("\"Aneg\":172.8,"), std::string::npos);
}

TEST(Cli, LostFormworkLoadBelowOneStops) {
    std::vector<std::string> args = kLostFormwork;
    args.back() = "0,99"; // the comma arrives as a point
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.rfind("{\"mensajes\":[\"La Sobrecarga de Uso del forjado es inferior a 1,00 "
                          "kN/m²\"],\"detenido\":true,\"foco\":\"txtQmax\",",
                          0),
              0u)
        << r.out;
}

const std::vector<std::string> kMaximumLoad{
    "sobrecarga", "--chapa", "0.8",        "--fyap",     "280",    "--fck", "25",
    "--tramos",   "2",       "--canto",    "150",        "--luz",  "3.0",   "--pavimento",
    "1",          "--fuego", "60",         "--edificio", "AB",     "--fyk", "500",
    "--flecha",   "400",     "--diametro", "10",         "--aneg", "300"};

TEST(Cli, MaximumLoadReadsItsBoxesWithTheComma) {
    const CliRun r = runCli(kMaximumLoad); // "3.0" arrives as "3,0"
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"lblQmàx\":\"6,32\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"Qlim\":[13.213930237274065,7.959005491887081,"), std::string::npos)
        << r.out;
}

TEST(Cli, MaximumLoadPutsTheMinimumIntoTheBox) {
    std::vector<std::string> args = kMaximumLoad;
    args.back() = "100";
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.rfind("{\"mensajes\":[\"Armadura NEGATIVOS (-) Capacidad mecánica inferior a "
                          "la mínima\"],\"detenido\":true,\"foco\":null,\"limpieza\":{"
                          "\"textos\":{\"txtAneg\":\"172,8\"},\"listas\":[]},",
                          0),
              0u)
        << r.out;
}

struct UsageCase {
    std::vector<std::string> args;
    const char* error;
};

class CliUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsage, ExitsWithTwoAndTheUsageLine) {
    const CliRun r = runCli(GetParam().args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_TRUE(testing::SameText(r.err, std::string("korvent-cli: ") + GetParam().error + "\n" +
                                             kUsage + "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        UsageCase{{}, "falta el tipo de cálculo"},
        UsageCase{{"losa"}, "tipo de cálculo desconocido: losa"},
        UsageCase{{"caso", "--color", "rojo"}, "opción desconocida: --color"},
        UsageCase{{"caso", "--luz"}, "falta el valor de --luz"},
        UsageCase{{"caso", "--chapa", "0.7"},
                  "valor no válido para --chapa: 0.7 (admite 0.8, 0.9, 1, 1.2)"},
        UsageCase{{"tabla", "--fuego", "180"},
                  "valor no válido para --fuego: 180 (admite 30, 60, 90, 120)"},
        UsageCase{{"encofrado", "--diametro", "12"}, "opción desconocida: --diametro"},
        UsageCase{{"sobrecarga", "--sobrecarga", "3"}, "opción desconocida: --sobrecarga"},
        UsageCase{{"sobrecarga", "--fuego", "180"},
                  "valor no válido para --fuego: 180 (admite 30, 60, 90, 120)"},
        UsageCase{{"tabla", "--informe", "x.rtf"},
                  "--informe: las tablas de sobrecargas no tienen informe de cálculo"}));

// The report of the worked case as the report window builds it.
reports::Report workedCaseReport() {
    calc::SingleCaseForm form;
    form.cboEspesorXapa = 0;
    form.cboFyap = 1;
    form.cboFck = 0;
    form.optSimple = true;
    form.cboH = 0;
    form.txtLlum = "3";
    form.cboFoc = 1;
    form.optAB = true;
    form.cboFyk = 0;
    DesignState state;
    const calc::SingleCaseResult result = calc::CalculateSingleCase(form, state);
    RecordedMessages messages;
    return reports::WriteSingleCaseReport(state, result, messages);
}

struct ReportFileCase {
    const char* fileName;
    bool richText;
};

class CliReport : public ::testing::TestWithParam<ReportFileCase> {};

TEST_P(CliReport, IsSavedAsTheReportWindowSavesIt) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / GetParam().fileName).string();
    std::vector<std::string> args = kWorkedCase;
    args.insert(args.end(), {"--informe", file});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string saved = testing::readFile(file);
    const std::string text = workedCaseReport().text;
    if (GetParam().richText) {
        EXPECT_EQ(saved.rfind("{\\rtf1\\ansi", 0), 0u);
        EXPECT_TRUE(testing::SameText(testing::readRtf(saved).text, text));
    } else {
        EXPECT_TRUE(testing::SameText(saved, text));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CliReport,
                         ::testing::Values(ReportFileCase{"informe.txt", false},
                                           ReportFileCase{"INFORME.TXT", false},
                                           ReportFileCase{"informe.rtf", true},
                                           ReportFileCase{"informe", true},
                                           ReportFileCase{"informe.txt.doc", true}));

TEST(Cli, StoppedCalculationWritesNoReport) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "informe.rtf").string();
    std::vector<std::string> args = kWorkedCase;
    args[10] = "185"; // --canto typed into the box
    args.insert(args.end(), {"--informe", file});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "korvent-cli: --informe: el cálculo se detuvo en el mensaje \"Altura de "
                     "hormigón NO válida\"; no se escribe el informe\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Cli, ReportThatCannotBeSavedExitsWithOne) {
    const testing::TemporaryFolder folder;
    testing::writeFile(folder.path() / "datos", {'x'});
    const std::string file = (folder.path() / "datos" / "informe.rtf").string();
    std::vector<std::string> args = kWorkedCase;
    args.insert(args.end(), {"--informe", file});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "korvent-cli: --informe: No se ha podido guardar el informe en \"" + file +
                         "\": una parte de la ruta no es una carpeta.\n");
}

TEST(Cli, ReadOnlyReportIsRefusedAndKept) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "informe.rtf";
    testing::writeFile(file, {'o', 'l', 'd'});
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    std::vector<std::string> args = kWorkedCase;
    args.insert(args.end(), {"--informe", file.string()});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "korvent-cli: --informe: No se ha podido guardar el informe en \"" +
                         file.string() + "\": el fichero es de solo lectura.\n");
    EXPECT_EQ(testing::readFile(file), "old");
}

// Sets the picture folder for the life of the object.
class PictureFolderSetting {
public:
    explicit PictureFolderSetting(const std::filesystem::path& folder) {
        if (const char* previous = std::getenv("KORVENT_PICTURES")) {
            previous_ = previous;
        }
        ::setenv("KORVENT_PICTURES", folder.c_str(), 1);
    }
    PictureFolderSetting(const PictureFolderSetting&) = delete;
    PictureFolderSetting& operator=(const PictureFolderSetting&) = delete;
    ~PictureFolderSetting() {
        if (previous_) {
            ::setenv("KORVENT_PICTURES", previous_->c_str(), 1);
        } else {
            ::unsetenv("KORVENT_PICTURES");
        }
    }

private:
    std::optional<std::string> previous_;
};

// Every picture of the report is a folder: the report is saved whole without them, each named,
// and the result is printed.
TEST(Cli, PicturesThatAreFoldersAreLeftOutAndNamed) {
    const testing::TemporaryFolder pictures;
    const testing::TemporaryFolder folder;
    const reports::Report report = workedCaseReport();
    ASSERT_FALSE(report.pictures.empty());
    std::string expected;
    for (const reports::PictureMark& mark : report.pictures) {
        std::filesystem::create_directory(pictures.path() / mark.fileName);
        expected += "korvent-cli: --informe: la imagen \"" +
                    (pictures.path() / mark.fileName).string() +
                    "\" queda fuera del informe: es una carpeta\n";
    }
    const PictureFolderSetting setting(pictures.path());
    const std::string file = (folder.path() / "informe.rtf").string();
    std::vector<std::string> args = kWorkedCase;
    args.insert(args.end(), {"--informe", file});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, expected);
    EXPECT_EQ(r.out, runCli(kWorkedCase).out);
    const testing::RtfRead read = testing::readRtf(testing::readFile(file));
    EXPECT_TRUE(read.pictures.empty());
    EXPECT_TRUE(testing::SameText(read.text, report.text));
}

// The lost-formwork report of kLostFormwork as the report window builds it.
std::string lostFormworkReportText() {
    calc::LostFormworkForm form;
    form.cboEspesorXapa = 0;
    form.cboFyap = 1;
    form.cboFck = 0;
    form.optDoble = true;
    form.cboH = 3;
    form.txtLlum = "3";
    form.txtPAV = "1";
    form.cboFoc = 1;
    form.optAB = true;
    form.cboFyk = 1;
    form.txtDeform = "400";
    form.txtQmax = "3";
    DesignState state;
    const calc::LostFormworkResult result = calc::CalculateLostFormwork(form, state);
    RecordedMessages messages;
    return reports::WriteLostFormworkReport(state, result, messages).text;
}

// The maximum-load report of kMaximumLoad as the report window builds it.
std::string maximumLoadReportText() {
    calc::MaximumLoadForm form;
    form.cboEspesorXapa = 0;
    form.cboFyap = 1;
    form.cboFck = 0;
    form.optDoble = true;
    form.cboH = 3;
    form.txtLlum = "3,0";
    form.txtPAV = "1";
    form.cboFoc = 1;
    form.optAB = true;
    form.cboFyk = 1;
    form.txtDeform = "400";
    form.txtFipos = "10";
    form.txtAneg = "300";
    DesignState state;
    const calc::LostFormworkResult result = calc::CalculateMaximumLoad(form, state);
    RecordedMessages messages;
    return reports::WriteMaximumLoadReport(state, result, messages).text;
}

TEST(Cli, LostFormworkDesignSavesItsReport) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "encofrado.txt").string();
    std::vector<std::string> args = kLostFormwork;
    args.insert(args.end(), {"--informe", file});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string saved = testing::readFile(file);
    EXPECT_EQ(saved.rfind("PERFIL VALDORA KORVENT (CASO PARTICULAR ENCOFRADO PERDIDO)", 0), 0u);
    EXPECT_TRUE(testing::SameText(saved, lostFormworkReportText()));
}

TEST(Cli, MaximumLoadSavesItsReport) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "sobrecarga.txt").string();
    std::vector<std::string> args = kMaximumLoad;
    args.insert(args.end(), {"--informe", file});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string saved = testing::readFile(file);
    EXPECT_EQ(saved.rfind("PERFIL VALDORA KORVENT (CASO SOBRECARGA MÁXIMA ENCOFRADO PERDIDO)", 0),
              0u);
    EXPECT_TRUE(testing::SameText(saved, maximumLoadReportText()));
}

TEST(Cli, StoppedLostFormworkDesignWritesNoReport) {
    const testing::TemporaryFolder folder;
    const std::string file = (folder.path() / "encofrado.rtf").string();
    std::vector<std::string> args = kLostFormwork;
    args.back() = "0,99";
    args.insert(args.end(), {"--informe", file});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "korvent-cli: --informe: el cálculo se detuvo en el mensaje \"La Sobrecarga "
                     "de Uso del forjado es inferior a 1,00 kN/m²\"; no se escribe el informe\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// No input the forms accept may put a non-finite number in a caption, a cell or the state.
TEST(Cli, NoNonFiniteNumberForAnySpan) {
    for (const char* span : {"0.01", "0.3", "1", "4.9", "9", "30", "99999"}) {
        for (const char* spans : {"1", "2", "3"}) {
            std::vector<std::string> args = kWorkedCase;
            args[12] = span;
            args[8] = spans;
            const CliRun r = runCli(args);
            EXPECT_NE(r.code, 2);
            for (const char* bad : {"nan", "inf", "NaN", "Infinity"}) {
                EXPECT_EQ(r.out.find(bad), std::string::npos) << span << " " << spans << " " << bad;
            }
        }
    }
}

TEST(CliProgram, RunsAsACommand) {
    const std::string command = std::string(KORVENT_CLI_PATH) +
                                " caso --chapa 0.8 --fyap 280 --fck 25 --tramos 1 --canto 120 "
                                "--luz 3 --fuego 30 --edificio AB --fyk 400";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(output.find("\"lblApuntalament\":\"SI\""), std::string::npos);

    FILE* usage = popen((std::string(KORVENT_CLI_PATH) + " 2>/dev/null").c_str(), "r");
    ASSERT_NE(usage, nullptr);
    EXPECT_EQ(WEXITSTATUS(pclose(usage)), 2);
}

// The case of three spans whose report has seven pictures.
const std::vector<std::string> kThreeSpans{
    "caso",     "--chapa", "0.8",     "--fyap",     "280",   "--fck", "25",
    "--tramos", "3",       "--canto", "150",        "--luz", "3",     "--pavimento",
    "1",        "--fuego", "60",      "--edificio", "AB",    "--fyk", "500"};

// A picture folder whose pictures are all pipes: the program neither waits on them nor ends
// abnormally.
TEST(CliProgram, SavesItsReportBesideUnusablePictures) {
    const testing::TemporaryFolder pictures;
    for (const char* name :
         {"i1.bmp", "f1.bmp", "i2.bmp", "f2.bmp", "f3.bmp", "f4.bmp", "fire.bmp"}) {
        ASSERT_EQ(::mkfifo((pictures.path() / name).c_str(), 0644), 0);
    }
    const testing::TemporaryFolder folder;
    std::string command =
        "KORVENT_PICTURES='" + pictures.path().string() + "' timeout 60 " + KORVENT_CLI_PATH;
    for (const std::string& arg : kThreeSpans) {
        command += " " + arg;
    }
    command += " --informe '" + (folder.path() / "informe.rtf").string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    while (fread(buffer.data(), 1, buffer.size(), pipe) != 0) {
    }
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(testing::readFile(folder.path() / "informe.rtf").rfind("{\\rtf1", 0), 0u);
}

} // namespace
} // namespace korvent::cli
