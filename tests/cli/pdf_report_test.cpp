#include "calc/lost_formwork_design.h"
#include "calc/lost_formwork_slab.h"
#include "calc/maximum_load.h"
#include "calc/single_case.h"
#include "calc/single_case_slab.h"
#include "cli/pdf_report.h"
#include "print/pdf_reader.h"
#include "reports/lost_formwork_report.h"
#include "reports/maximum_load_report.h"
#include "reports/picture_fixtures.h"
#include "reports/save_fixtures.h"
#include "reports/single_case_report.h"

#include <algorithm>
#include <ctime>
#include <elf.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvent::cli {
namespace {

namespace fs = std::filesystem;
using testing::commandOutput;
using testing::shellQuoted;

// Today as the footer writes it, e.g. "13/12/2026".
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

// korvent-cli run as a command without a display and without Qt's platform chosen, its standard
// error into `err`; its exit status.
int runProgram(const std::string& program, const std::vector<std::string>& args,
               const fs::path& err) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + program;
    for (const std::string& arg : args) {
        command += " " + shellQuoted(arg);
    }
    int status = -1;
    commandOutput(command + " 2>" + shellQuoted(err.string()) + " >/dev/null", &status);
    return status;
}

TEST(PdfReport, NamesEndingInPdfInAnyCase) {
    for (const char* name : {"informe.pdf", "INFORME.PDF", "a/b.Pdf"}) {
        EXPECT_TRUE(isPdfName(name)) << name;
    }
    for (const char* name : {"informe", "informe.pdf.txt", "pdf", ".pdf", "informe.rtf"}) {
        EXPECT_FALSE(isPdfName(name)) << name;
    }
}

// Beside the tool in the build tree; in ../lib/korvent/ for an installed tool.
TEST(PdfReport, ModuleIsLookedForBesideTheToolThenInItsLibraryFolder) {
    EXPECT_EQ(
        pdfModuleCandidates("/usr/bin/korvent-cli"),
        (std::vector<fs::path>{"/usr/bin/korvent-pdf.so", "/usr/lib/korvent/korvent-pdf.so"}));
    EXPECT_EQ(pdfModuleCandidates("/opt/k/build/cli/korvent-cli"),
              (std::vector<fs::path>{"/opt/k/build/cli/korvent-pdf.so",
                                     "/opt/k/build/lib/korvent/korvent-pdf.so"}));
}

// The tests' own executable has no module beside it: the report is not saved, the reason names
// the module and where it was looked for, and the old file stays.
TEST(PdfReport, AMissingModuleGivesItsReasonAndKeepsTheOldFile) {
    const testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    testing::writeFile(file, {'o', 'l', 'd'});
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    const std::vector<fs::path> candidates = pdfModuleCandidates(executable);
    RecordedMessages messages;
    std::vector<reports::LeftOutPicture> leftOut;
    EXPECT_FALSE(savePdfReport(reports::Report{"FORJADO\r\n", {}}, file, "CASO PARTICULAR", "",
                               folder.path(), messages, leftOut));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": falta el módulo de PDF korvent-pdf.so (se busca en \"" +
                                       candidates[0].string() + "\" y en \"" +
                                       candidates[1].string() + "\")."});
    EXPECT_EQ(testing::readFile(file), "old");
}

// The tool copied alone into a folder: exit code 1 and the reason on standard error.
TEST(PdfReportProgram, WithoutItsModuleExitsWithOne) {
    const testing::TemporaryFolder folder;
    const fs::path tool = folder.path() / "korvent-cli";
    fs::copy_file(KORVENT_CLI_PATH, tool);
    const fs::path file = folder.path() / "informe.pdf";
    const fs::path err = folder.path() / "err.txt";
    EXPECT_EQ(runProgram(tool.string(),
                         {"caso", "--chapa",   "0.8",        "--fyap",     "280", "--fck",
                          "25",   "--tramos",  "1",          "--canto",    "120", "--luz",
                          "3",    "--fuego",   "60",         "--edificio", "AB",  "--fyk",
                          "400",  "--informe", file.string()},
                         err),
              1);
    EXPECT_EQ(testing::readFile(err),
              "korvent-cli: --informe: No se ha podido guardar el informe en \"" + file.string() +
                  "\": falta el módulo de PDF korvent-pdf.so (se busca en \"" +
                  (folder.path() / "korvent-pdf.so").string() + "\" y en \"" +
                  (folder.path().parent_path() / "lib/korvent/korvent-pdf.so").string() + "\").\n");
    EXPECT_FALSE(fs::exists(file));
}

struct ProgramCase {
    const char* name;
    std::vector<std::string> args;
    reports::Report (*write)();
    const char* calculation;
    std::size_t pictures;
};

// Three spans of 3 m at R60, 120 mm: the single case with its 7 pictures.
reports::Report threeSpans3mR60() {
    DesignState state;
    RecordedMessages messages;
    return reports::writeSingleCaseReport(
        state, calc::calculateSingleCase(testing::deck08C25Fyk400(3, 1, 0, "3"), state), messages);
}

reports::Report lostFormworkDesign() {
    DesignState state;
    RecordedMessages messages;
    return reports::writeLostFormworkReport(
        state, calc::calculateLostFormwork(testing::deck08C25H150TwoSpans3mR60Q3(), state),
        messages);
}

reports::Report maximumLoad() {
    DesignState state;
    RecordedMessages messages;
    return reports::writeMaximumLoadReport(
        state, calc::calculateMaximumLoad(testing::deck08C25H150TwoSpans3mR60Bar10Aneg300(), state),
        messages);
}

const std::vector<std::string> kLostFormworkSlab{
    "--chapa",    "0.8", "--fyap", "280", "--fck",       "25", "--tramos", "2",
    "--canto",    "150", "--luz",  "3",   "--pavimento", "1",  "--fuego",  "60",
    "--edificio", "AB",  "--fyk",  "500", "--flecha",    "400"};

std::vector<std::string> joined(std::initializer_list<std::string> head,
                                const std::vector<std::string>& middle,
                                std::initializer_list<std::string> tail) {
    std::vector<std::string> all(head);
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), tail);
    return all;
}

class PdfReportOfEachCalculation : public ::testing::TestWithParam<ProgramCase> {};

// The real tool, with no display: the PDF holds the report the window shows, word for word, with
// the footer of its calculation and today's date on every page, and its pictures.
TEST_P(PdfReportOfEachCalculation, IsWrittenByTheTool) {
    const testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    const fs::path err = folder.path() / "err.txt";
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--informe", file.string()});
    EXPECT_EQ(runProgram(KORVENT_CLI_PATH, args, err), 0) << testing::readFile(err);
    EXPECT_EQ(testing::readFile(err), "");
    EXPECT_EQ(
        testing::reportPdfFault(file, GetParam().write().text, GetParam().calculation, today()),
        "");
    EXPECT_EQ(testing::pdfImages(file).size(), GetParam().pictures);
    EXPECT_EQ(testing::pdfInfo(file, "Page size"), "595 x 842 pts (A4)");
}

INSTANTIATE_TEST_SUITE_P(
    Subcommands, PdfReportOfEachCalculation,
    ::testing::Values(ProgramCase{"caso",
                                  {"caso", "--chapa", "0.8", "--fyap", "280", "--fck", "25",
                                   "--tramos", "3", "--canto", "120", "--luz", "3", "--fuego", "60",
                                   "--edificio", "AB", "--fyk", "400"},
                                  threeSpans3mR60,
                                  "CASO PARTICULAR",
                                  7},
                      ProgramCase{"encofrado",
                                  joined({"encofrado"}, kLostFormworkSlab, {"--sobrecarga", "3"}),
                                  lostFormworkDesign, "ENCOFRADO PERDIDO, CÁLCULO ARMADURAS", 0},
                      ProgramCase{"sobrecarga",
                                  joined({"sobrecarga"}, kLostFormworkSlab,
                                         {"--diametro", "10", "--aneg", "300"}),
                                  maximumLoad, "ENCOFRADO PERDIDO, CÁLCULO SOBRECARGA MÁXIMA", 0}),
    [](const ::testing::TestParamInfo<ProgramCase>& p) { return std::string(p.param.name); });

// A design file's project goes into the footer of the PDF of its report.
TEST(PdfReportProgram, DesignFileNamesItsProjectInTheFooter) {
    const testing::TemporaryFolder folder;
    const fs::path design = folder.path() / "losa.korvent";
    const fs::path file = folder.path() / "informe.pdf";
    const fs::path err = folder.path() / "err.txt";
    EXPECT_EQ(runProgram(KORVENT_CLI_PATH,
                         joined({"encofrado"}, kLostFormworkSlab,
                                {"--sobrecarga", "3", "--guardar-datos", design.string()}),
                         err),
              0);
    std::string text = testing::readFile(design);
    text.insert(text.rfind('}'), R"(, "proyecto": {"nombre": "Nave Ebro", "autor": "Ana Ruiz"})");
    std::ofstream(design) << text;
    EXPECT_EQ(
        runProgram(KORVENT_CLI_PATH, {"--datos", design.string(), "--informe", file.string()}, err),
        0)
        << testing::readFile(err);
    EXPECT_EQ(testing::reportPdfFault(file, lostFormworkDesign().text,
                                      "ENCOFRADO PERDIDO, CÁLCULO ARMADURAS", today(),
                                      "Nave Ebro · Ana Ruiz"),
              "");
}

const std::vector<std::string> kSingleCase{
    "caso", "--chapa", "0.8", "--fyap",  "280", "--fck",      "25", "--tramos", "1",  "--canto",
    "120",  "--luz",   "3",   "--fuego", "60",  "--edificio", "AB", "--fyk",    "400"};

// The module built beside the tool.
fs::path builtModule() {
    return fs::path(KORVENT_CLI_PATH).parent_path() / "korvent-pdf.so";
}

// Where the module's loadable segments end in its file: a debug build carries its debugging
// sections after them, so a cut must fall inside the segments to leave the module incomplete.
std::uintmax_t endOfLoadableSegments(const fs::path& module) {
    std::ifstream file(module, std::ios::binary);
    Elf64_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    std::uintmax_t end = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        file.seekg(static_cast<std::streamoff>(header.e_phoff + static_cast<std::uintmax_t>(i) *
                                                                    header.e_phentsize));
        file.read(reinterpret_cast<char*>(&segment), sizeof segment);
        if (segment.p_type == PT_LOAD) {
            end = std::max<std::uintmax_t>(end, segment.p_offset + segment.p_filesz);
        }
    }
    return end;
}

struct ModuleCase {
    const char* name;
    void (*make)(const fs::path& module);
    const char* reason;
};

class PdfModuleFile : public ::testing::TestWithParam<ModuleCase> {};

// The tool copied into a folder beside a module file that cannot be loaded: it neither waits on
// it nor ends abnormally, but gives the reason with exit code 1 and keeps the old file.
TEST_P(PdfModuleFile, ThatCannotBeLoadedIsRefused) {
    const testing::TemporaryFolder folder;
    const fs::path tool = folder.path() / "korvent-cli";
    fs::copy_file(KORVENT_CLI_PATH, tool);
    const fs::path module = folder.path() / "korvent-pdf.so";
    GetParam().make(module);
    const fs::path file = folder.path() / "informe.pdf";
    testing::writeFile(file, {'o', 'l', 'd'});
    const fs::path err = folder.path() / "err.txt";
    std::vector<std::string> args = kSingleCase;
    args.insert(args.end(), {"--informe", file.string()});
    EXPECT_EQ(runProgram("timeout 30 " + tool.string(), args, err), 1);
    EXPECT_EQ(testing::readFile(err),
              "korvent-cli: --informe: No se ha podido guardar el informe en \"" + file.string() +
                  "\": no se puede cargar el módulo de PDF \"" + module.string() +
                  "\": " + GetParam().reason + ".\n");
    EXPECT_EQ(testing::readFile(file), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Files, PdfModuleFile,
    ::testing::Values(
        ModuleCase{"Pipe", [](const fs::path& m) { ASSERT_EQ(::mkfifo(m.c_str(), 0644), 0); },
                   "no es un fichero normal"},
        ModuleCase{"Folder", [](const fs::path& m) { fs::create_directory(m); },
                   "no es un fichero normal"},
        ModuleCase{"CutInHalf",
                   [](const fs::path& m) {
                       fs::copy_file(builtModule(), m);
                       fs::resize_file(m, endOfLoadableSegments(m) / 2);
                   },
                   "está incompleto o dañado"},
        ModuleCase{"OnlyItsHeader",
                   [](const fs::path& m) {
                       fs::copy_file(builtModule(), m);
                       fs::resize_file(m, 64);
                   },
                   "está incompleto o dañado"},
        ModuleCase{"Text", [](const fs::path& m) { std::ofstream(m) << "no soy un módulo\n"; },
                   "está incompleto o dañado"},
        ModuleCase{"Empty", [](const fs::path& m) { std::ofstream{m}; },
                   "está incompleto o dañado"}),
    [](const ::testing::TestParamInfo<ModuleCase>& p) { return std::string(p.param.name); });

// Without /proc the tool cannot know its own folder: it loads no module at all, neither the one
// at ../lib/korvent/ from the current folder nor one the environment offers, and takes no picture
// from the current folder. Needs root for a mount namespace without /proc.
TEST(PdfReportProgram, WithoutProcLoadsNothingFromTheCurrentFolderOrTheEnvironment) {
#ifdef KORVENT_SANITIZED
    GTEST_SKIP() << "the sanitizers' runtime needs /proc";
#endif
    if (::geteuid() != 0) {
        GTEST_SKIP() << "unmounting /proc in a mount namespace of its own needs root";
    }
    const testing::TemporaryFolder folder;
    fs::create_directories(folder.path() / "bin" / "pictures");
    fs::create_directories(folder.path() / "lib" / "korvent");
    fs::create_directories(folder.path() / "env");
    const fs::path tool = folder.path() / "tool" / "korvent-cli";
    fs::create_directories(tool.parent_path());
    fs::copy_file(KORVENT_CLI_PATH, tool);
    for (const fs::path& module :
         {folder.path() / "bin" / "korvent-pdf.so", folder.path() / "lib/korvent/korvent-pdf.so",
          folder.path() / "env" / "korvent-pdf.so"}) {
        fs::copy_file(builtModule(), module);
    }
    for (const auto& picture : fs::directory_iterator(KORVENT_PICTURE_DIR)) {
        fs::copy_file(picture.path(),
                      folder.path() / "bin" / "pictures" / picture.path().filename());
    }
    const fs::path pdf = folder.path() / "informe.pdf";
    const fs::path rtf = folder.path() / "informe.rtf";
    const fs::path err = folder.path() / "err.txt";
    const auto run = [&](const fs::path& file) {
        std::string command =
            "cd " + shellQuoted((folder.path() / "bin").string()) +
            " && umount -l /proc && exec env -u KORVENT_PICTURES LD_LIBRARY_PATH=" +
            shellQuoted((folder.path() / "env").string()) + " " + shellQuoted(tool.string());
        for (const std::string& arg : kSingleCase) {
            command += " " + shellQuoted(arg);
        }
        command += " --informe " + shellQuoted(file.string());
        int status = -1;
        commandOutput("unshare --mount --propagation private sh -c " + shellQuoted(command) +
                          " 2>" + shellQuoted(err.string()) + " >/dev/null",
                      &status);
        return status;
    };
    EXPECT_EQ(run(pdf), 1);
    EXPECT_EQ(testing::readFile(err),
              "korvent-cli: --informe: No se ha podido guardar el informe en \"" + pdf.string() +
                  "\": no se sabe en qué carpeta está korvent-cli (no se puede leer "
                  "/proc/self/exe) y el módulo de PDF korvent-pdf.so solo se busca junto a él.\n");
    EXPECT_FALSE(fs::exists(pdf));

    run(rtf);
    const std::string named = testing::readFile(err);
    EXPECT_EQ(named.find(folder.path().string()), std::string::npos) << named;
    if (!fs::exists("/usr/share/korvent/pictures")) {
        EXPECT_NE(named.find("la imagen \"/usr/share/korvent/pictures/"), std::string::npos)
            << named;
    }
}

struct RuntimeCase {
    const char* name;
    bool unprivileged; // run as nobody (65534)
};

class PdfRuntimeFolder : public ::testing::TestWithParam<RuntimeCase> {};

// Without XDG_RUNTIME_DIR, a PDF run leaves nothing in the temporary folder (Qt would make
// runtime-<user> there and leave it), as root and as a user without privileges.
TEST_P(PdfRuntimeFolder, LeavesNothingInTheTemporaryFolder) {
    if (GetParam().unprivileged && ::geteuid() != 0) {
        GTEST_SKIP() << "dropping to another user needs root";
    }
    const testing::TemporaryFolder folder;
    const testing::TemporaryFolder temporary;
    std::string user;
    if (GetParam().unprivileged) {
        ASSERT_EQ(::chown(folder.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(temporary.path().c_str(), 65534, 65534), 0);
        user = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    const fs::path file = folder.path() / "tablas.pdf";
    int status = -1;
    const std::string output = commandOutput(
        "env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TMPDIR=" +
            shellQuoted(temporary.path().string()) + " " + user + "timeout 60 " + KORVENT_CLI_PATH +
            " tabla --chapa 0.8 --fyap 280 --fck 25 --tramos 3 --fuego 90 --fyk 500 --informe " +
            shellQuoted(file.string()) + " 2>&1 >/dev/null",
        &status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, "");
    EXPECT_EQ(testing::pdfInfo(file, "Pages"), "4");
    EXPECT_EQ(testing::namesIn(temporary.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Users, PdfRuntimeFolder,
                         ::testing::Values(RuntimeCase{"AsRoot", false},
                                           RuntimeCase{"AsNobody", true}),
                         [](const ::testing::TestParamInfo<RuntimeCase>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
} // namespace korvent::cli
