#include "cli/batch.h"
#include "cli/batch_lines.h"
#include "cli/cli_run.h"
#include "cli/help.h"
#include "text_compare.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace korvent::cli {
namespace {

using Json = nlohmann::ordered_json;

using testing::CliRun;
using testing::runCli;

CliRun batch(const std::string& input) {
    return runCli({"lote"}, input);
}

// The batch answers `input` with `expected` both as korvent-cli lote reads it, through a stream,
// and as the WebAssembly module hands it over, one text cut into lines where they stand.
void expectAnswers(const std::string& input, const std::string& expected) {
    const CliRun r = batch(input);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(testing::SameText(r.out, expected));
    std::string whole = "antes\n";
    answerBatchText(input, whole);
    EXPECT_TRUE(testing::SameText(whole, "antes\n" + expected));
}

// A case as korvent-cli words: the calculation, then flag and value pairs.
struct Case {
    const char* name;
    std::vector<std::string> args;
};

// The batch line of a case: "calculo" and every flag without its dashes, values as text.
std::string batchLine(const std::vector<std::string>& args) {
    Json line{{"calculo", args.front()}};
    for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
        line[args[i].substr(2)] = args[i + 1];
    }
    return line.dump();
}

// The single run's printed object with "linea": N written first.
std::string withLine(std::size_t line, const std::string& printed) {
    return "{\"linea\":" + std::to_string(line) + "," + printed.substr(1);
}

const std::vector<Case> kCases{
    {"caso",
     {"caso", "--chapa", "0.8", "--fyap", "280", "--fck", "25", "--tramos", "1", "--canto", "120",
      "--luz", "3", "--fuego", "60", "--edificio", "AB", "--fyk", "400"}},
    {"casoTypedDepthWithPrices", {"caso",  "--chapa",
                                  "1",     "--fyap",
                                  "350",   "--fck",
                                  "30",    "--tramos",
                                  "3",     "--canto",
                                  "135,5", "--luz",
                                  "4",     "--pavimento",
                                  "1,5",   "--fuego",
                                  "90",    "--edificio",
                                  "CD",    "--fyk",
                                  "500",   "--coste-chapa",
                                  "1,5",   "--coste-armadura",
                                  "0.9",   "--coste-hormigon",
                                  "85"}},
    {"casoStopsWithoutSpan",
     {"caso", "--chapa", "0.8", "--fyap", "280", "--fck", "25", "--tramos", "1", "--canto", "120",
      "--fuego", "60", "--edificio", "AB", "--fyk", "400"}},
    {"tabla",
     {"tabla", "--chapa", "1", "--fyap", "350", "--fck", "30", "--tramos", "3", "--fuego", "90",
      "--fyk", "500"}},
    {"tablaStopsWithoutSheet", {"tabla", "--fyap", "350"}},
    {"encofrado",
     {"encofrado", "--chapa", "0.8",          "--fyap",     "280",   "--fck", "25",
      "--tramos",  "2",       "--canto",      "150",        "--luz", "3",     "--pavimento",
      "1",         "--fuego", "60",           "--edificio", "AB",    "--fyk", "500",
      "--flecha",  "400",     "--sobrecarga", "3"}},
    {"encofradoLoadBelowOne",
     {"encofrado", "--chapa", "0.8",          "--fyap",     "280",   "--fck", "25",
      "--tramos",  "2",       "--canto",      "150",        "--luz", "3",     "--pavimento",
      "1",         "--fuego", "60",           "--edificio", "AB",    "--fyk", "500",
      "--flecha",  "400",     "--sobrecarga", "0.5"}},
    {"sobrecarga",
     {"sobrecarga", "--chapa", "0.8",        "--fyap",     "280",    "--fck", "25",
      "--tramos",   "2",       "--canto",    "150",        "--luz",  "3",     "--pavimento",
      "1",          "--fuego", "60",         "--edificio", "AB",     "--fyk", "500",
      "--flecha",   "400",     "--diametro", "10",         "--aneg", "300"}},
    {"sobrecargaDiameterBelowSix",
     {"sobrecarga", "--chapa",    "0.9",     "--fyap", "300",   "--fck",    "35",
      "--tramos",   "3",          "--canto", "160",    "--luz", "3.6",      "--fuego",
      "90",         "--edificio", "E",       "--fyk",  "400",   "--flecha", "500",
      "--diametro", "4",          "--aneg",  "250.5"}},
};

TEST(Batch, AnswersEveryLineAsItsSingleRunPrintsIt) {
    std::string input;
    for (const Case& c : kCases) {
        input += batchLine(c.args) + '\n';
    }
    const CliRun r = batch(input);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::string line;
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        SCOPED_TRACE(kCases[i].name);
        std::ostringstream single;
        std::ostringstream ignored;
        runCommand(kCases[i].args, single, ignored);
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_TRUE(testing::SameText(line + '\n', withLine(i + 1, single.str())));
    }
    EXPECT_FALSE(std::getline(lines, line));
}

struct BadLine {
    const char* name;
    std::string line;
    std::string answer; // the error line for line 2
};

class BatchBadLine : public ::testing::TestWithParam<BadLine> {};

// The bad line comes second, between two good ones: it gets its error line and both good lines
// their calculation.
TEST_P(BatchBadLine, GetsItsErrorLineAndTheBatchGoesOn) {
    const std::string good = batchLine(kCases[4].args);
    std::ostringstream single;
    std::ostringstream ignored;
    runCommand(kCases[4].args, single, ignored);
    expectAnswers(good + '\n' + GetParam().line + '\n' + good + '\n',
                  withLine(1, single.str()) + GetParam().answer + '\n' + withLine(3, single.str()));
}

std::string batchError(const char* error) {
    return std::string("{\"linea\":2,\"error\":\"") + error + "\"}";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchBadLine,
    ::testing::Values(
        BadLine{"Empty", "", batchError("línea vacía; se espera un objeto JSON")},
        BadLine{"Blanks", " \t ", batchError("línea vacía; se espera un objeto JSON")},
        // "{calculo" fails at its second byte, the "c" where a key's quote must stand.
        BadLine{"NotJson", "{calculo", batchError("no es JSON válido: error en el byte 2")},
        BadLine{"CutShort", R"({"calculo": "caso")",
                batchError("no es JSON válido: la línea se acaba antes de cerrar lo que abre")},
        // The "}" after the comma, byte 20; the "x" after the object, byte 21; the tab inside the
        // text, byte 30: where the reader stops, also on a line of plain texts.
        BadLine{"CommaBeforeTheEnd", R"({"calculo": "caso",})",
                batchError("no es JSON válido: error en el byte 20")},
        BadLine{"TextAfterTheObject", R"({"calculo": "caso"} x)",
                batchError("no es JSON válido: error en el byte 21")},
        BadLine{"TabInsideAText", "{\"calculo\": \"caso\", \"luz\": \"3\t\"}",
                batchError("no es JSON válido: error en el byte 30")},
        // "l\u0075z" is "luz" once read.
        BadLine{"EscapedKey", R"({"calculo": "caso", "l\u0075z": "3", "luz": "4"})",
                batchError(R"(clave repetida: \"luz\")")},
        BadLine{"List", R"(["caso", "--chapa", "0.8"])",
                batchError("se espera un objeto JSON y la línea es una lista")},
        BadLine{"Text", R"("caso")", batchError("se espera un objeto JSON y la línea es un texto")},
        BadLine{"Number", "12", batchError("se espera un objeto JSON y la línea es un número")},
        BadLine{"Null", "null", batchError("se espera un objeto JSON y la línea es nulo")},
        BadLine{"NoCalculation", R"({"chapa": "0.8"})",
                batchError(R"(falta la clave \"calculo\")")},
        BadLine{"CalculationNotText", R"({"calculo": 1})",
                batchError(R"(el valor de \"calculo\" debe ser un texto y es un número)")},
        BadLine{"UnknownCalculation", R"({"calculo": "losa"})",
                batchError("tipo de cálculo desconocido: losa")},
        BadLine{"BatchInBatch", R"({"calculo": "lote"})",
                batchError("tipo de cálculo desconocido: lote")},
        BadLine{"UnknownKey", R"({"calculo": "caso", "color": "rojo"})",
                batchError("opción desconocida: --color")},
        BadLine{"KeyOfAnotherCalculation", R"({"calculo": "tabla", "luz": "3"})",
                batchError("opción desconocida: --luz")},
        BadLine{"KeyWithDashes", R"({"calculo": "caso", "--chapa": "0.8"})",
                batchError("opción desconocida: ----chapa")},
        BadLine{"NumberValue", R"({"calculo": "caso", "chapa": 0.8})",
                batchError(R"(el valor de \"chapa\" debe ser un texto y es un número)")},
        BadLine{"BooleanValue", R"({"calculo": "caso", "luz": true})",
                batchError(R"(el valor de \"luz\" debe ser un texto y es un valor lógico)")},
        BadLine{"NullValue", R"({"calculo": "caso", "luz": null})",
                batchError(R"(el valor de \"luz\" debe ser un texto y es nulo)")},
        BadLine{"ListValue", R"({"calculo": "caso", "luz": ["3"]})",
                batchError(R"(el valor de \"luz\" debe ser un texto y es una lista)")},
        BadLine{"ObjectValue", R"({"calculo": "caso", "luz": {"m": "3"}})",
                batchError(R"(el valor de \"luz\" debe ser un texto y es un objeto)")},
        BadLine{"Report", R"({"calculo": "caso", "informe": "informe.rtf"})",
                batchError(R"(\"informe\" no está disponible en un lote)")},
        BadLine{"RepeatedKey", R"({"calculo": "caso", "luz": "3", "luz": "4"})",
                batchError(R"(clave repetida: \"luz\")")},
        BadLine{"ValueNotInTheList", R"({"calculo": "caso", "chapa": "0.7"})",
                batchError("valor no válido para --chapa: 0.7 (admite 0.8, 0.9, 1, 1.2)")},
        BadLine{"TableFireAboveR120", R"({"calculo": "tabla", "fuego": "180"})",
                batchError("valor no válido para --fuego: 180 (admite 30, 60, 90, 120)")},
        // Lines are written by programs: a typed value is not read as keystrokes.
        BadLine{"DepthWithExponent", R"({"calculo": "caso", "canto": "1e-45"})",
                batchError(R"(el valor de \"canto\", \"1e-45\", tiene caracteres que su )"
                           R"(casilla no admite: \"e-\" (admite cifras, la coma y el punto))")},
        BadLine{"NegativeSpan", R"({"calculo": "encofrado", "chapa": "0.8", "luz": "-1"})",
                batchError(R"(el valor de \"luz\", \"-1\", tiene caracteres que su casilla )"
                           R"(no admite: \"-\" (admite cifras, la coma y el punto))")},
        BadLine{"ReinforcementPastDouble", R"({"calculo": "sobrecarga", "aneg": "1e309"})",
                batchError(R"(el valor de \"aneg\", \"1e309\", tiene caracteres que su )"
                           R"(casilla no admite: \"e\" (admite cifras, la coma y el punto))")},
        BadLine{"PriceWithCurrency", R"({"calculo": "caso", "coste-chapa": "1,5 €"})",
                batchError(R"(el valor de \"coste-chapa\", \"1,5 €\", tiene caracteres que )"
                           R"(su casilla no admite: \" €\" (admite cifras, la coma y el punto))")},
        BadLine{"EscapeSequenceInKey", R"({"calculo": "caso", "\u001b[2J": "1"})",
                batchError(R"(opción desconocida: --\\x1B[2J)")},
        BadLine{
            "LongCalculationName", R"({"calculo": ")" + std::string(100, 'x') + R"("})",
            batchError(("tipo de cálculo desconocido: " + std::string(60, 'x') + "…").c_str())}),
    [](const ::testing::TestParamInfo<BadLine>& param) { return std::string(param.param.name); });

TEST(Batch, EmptyInputAnswersNothing) {
    expectAnswers("", "");
}

TEST(Batch, EveryLineEndEndsALineAndTheLastNeedsNone) {
    const std::string line = batchLine(kCases[4].args);
    std::ostringstream single;
    std::ostringstream ignored;
    runCommand(kCases[4].args, single, ignored);
    const std::string empty = "\"error\":\"línea vacía; se espera un objeto JSON\"}\n";
    expectAnswers(line + "\r\n" + line, withLine(1, single.str()) + withLine(2, single.str()));
    expectAnswers("\n\n", "{\"linea\":1," + empty + "{\"linea\":2," + empty);
    expectAnswers(line + "\n\n" + line + '\n',
                  withLine(1, single.str()) + "{\"linea\":2," + empty + withLine(3, single.str()));
}

// A line as long as the limit is read; one byte more is answered with an error without being
// read, and the next line is read as usual.
TEST(Batch, LinesAboveTheLimitAreSkipped) {
    const std::string call = batchLine(kCases[4].args);
    const std::string longest = call + std::string(kMaxBatchLineBytes - call.size(), ' ');
    std::ostringstream single;
    std::ostringstream ignored;
    runCommand(kCases[4].args, single, ignored);
    const std::string tooLong = "\"error\":\"línea demasiado larga: pasa de 65536 bytes\"}\n";
    expectAnswers(longest + '\n' + longest + " \n" + call + '\n', withLine(1, single.str()) +
                                                                      "{\"linea\":2," + tooLong +
                                                                      withLine(3, single.str()));
    // The last line, without its newline, is held to the same limit.
    expectAnswers(call + '\n' + longest + ' ',
                  withLine(1, single.str()) + "{\"linea\":2," + tooLong);
    expectAnswers(longest, withLine(1, single.str()));
}

class BatchFile : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvent-batch-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(BatchFile, ReadsTheFileItNamesInsteadOfTheInput) {
    const std::filesystem::path file = folder / "casos.jsonl";
    std::ofstream(file) << batchLine(kCases[0].args) << '\n' << batchLine(kCases[3].args) << '\n';
    const CliRun fromFile = runCli({"lote", file.string()}, "no es la entrada\n");
    const CliRun fromInput =
        batch(batchLine(kCases[0].args) + '\n' + batchLine(kCases[3].args) + '\n');
    EXPECT_EQ(fromFile.code, 0);
    EXPECT_EQ(fromFile.err, "");
    EXPECT_TRUE(testing::SameText(fromFile.out, fromInput.out));
}

TEST_F(BatchFile, InputThatCannotBeReadExitsWithTwo) {
    const std::string missing = (folder / "no.jsonl").string();
    const CliRun absent = runCli({"lote", missing}, "");
    EXPECT_EQ(absent.code, 2);
    EXPECT_EQ(absent.out, "");
    EXPECT_TRUE(testing::SameText(absent.err, "korvent-cli: lote: no se puede leer \"" + missing +
                                                  "\": no existe\n"));

    const CliRun folderRun = runCli({"lote", folder.string()}, "");
    EXPECT_EQ(folderRun.code, 2);
    EXPECT_EQ(folderRun.out, "");
    EXPECT_TRUE(testing::SameText(folderRun.err, "korvent-cli: lote: no se puede leer \"" +
                                                     folder.string() + "\": es una carpeta\n"));
}

struct BatchUsage {
    std::vector<std::string> args;
    const char* error;
};

class BatchUsageError : public ::testing::TestWithParam<BatchUsage> {};

TEST_P(BatchUsageError, ExitsWithTwoAndPointsToTheHelp) {
    const CliRun r = runCli(GetParam().args, "");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(testing::SameText(
        r.err,
        std::string("korvent-cli: ") + GetParam().error +
            "\nuso: korvent-cli caso|tabla|encofrado|sobrecarga [--chapa 0.8|0.9|1|1.2] "
            "[--fyap N] [--fck N] [--tramos 1|2|3] [--canto H] [--luz L] [--pavimento P] "
            "[--fuego R] [--edificio AB|CD|E] [--fyk 400|500] [--flecha X] [--sobrecarga Q] "
            "[--diametro D] [--aneg A] [--informe FICHERO] [--coste-chapa X --coste-armadura Y "
            "--coste-hormigon Z] [--guardar-datos FICHERO]\n"
            "     korvent-cli --datos FICHERO [opciones]\n"
            "     korvent-cli lote [FICHERO]\n"
            "Más información: korvent-cli --help\n"));
}

INSTANTIATE_TEST_SUITE_P(Calls, BatchUsageError,
                         ::testing::Values(BatchUsage{{"lote", "a.jsonl", "b.jsonl"},
                                                      "lote lee un solo fichero; sobra: b.jsonl"},
                                           BatchUsage{{"lote", "--informe", "x.rtf"},
                                                      "lote lee un solo fichero; sobra: x.rtf"},
                                           BatchUsage{{"lote", "--chapa"},
                                                      "opción desconocida: --chapa"}));

} // namespace
} // namespace korvent::cli
