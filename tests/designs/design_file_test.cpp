#include "designs/design_file.h"
#include "reports/picture_fixtures.h"
#include "reports/save_fixtures.h"
#include "text_compare.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace korvent::designs {
namespace {

Design lostFormworkDesign() {
    Design design;
    design.calculation = Calculation::LostFormwork;
    design.entries = {{"chapa", "0.8"},   {"fyap", "280"}, {"fck", "25"},      {"tramos", "2"},
                      {"canto", "150"},   {"luz", "3"},    {"pavimento", "1"}, {"fuego", "60"},
                      {"edificio", "AB"}, {"fyk", "500"},  {"flecha", "400"},  {"sobrecarga", "3"}};
    design.project = {"Nave Ebro", "M. Solà", "Forjado de la planta 1\nrevisado"};
    return design;
}

TEST(DesignFile, TextIsIndentedJsonInTheOrderOfTheForm) {
    Design design = lostFormworkDesign();
    design.entries.erase("pavimento"); // a box left empty
    design.entries["color"] = "rojo";  // no entry of this form
    EXPECT_TRUE(testing::SameText(designFileText(design), R"({
  "formato": "korvent-datos",
  "version": 1,
  "calculo": "encofrado",
  "entradas": {
    "chapa": "0.8",
    "fyap": "280",
    "fck": "25",
    "tramos": "2",
    "canto": "150",
    "luz": "3",
    "fuego": "60",
    "edificio": "AB",
    "fyk": "500",
    "flecha": "400",
    "sobrecarga": "3"
  },
  "proyecto": {
    "nombre": "Nave Ebro",
    "autor": "M. Solà",
    "notas": "Forjado de la planta 1\nrevisado"
  }
}
)"));
}

TEST(DesignFile, ProjectCaptionJoinsNameAndAuthor) {
    EXPECT_EQ(projectCaption({"Nave Ebro", "Ana Ruiz", "notas"}), "Nave Ebro · Ana Ruiz");
    EXPECT_EQ(projectCaption({"Nave Ebro", "", "notas"}), "Nave Ebro");
    EXPECT_EQ(projectCaption({"", "Ana Ruiz", ""}), "Ana Ruiz");
    EXPECT_EQ(projectCaption({"", "", "notas"}), "");
}

TEST(DesignFile, PricesAreWrittenWhenGiven) {
    Design design;
    design.entries = {{"luz", "3"}};
    design.prices = Entries{{"chapa", "1.5"}, {"hormigon", "85"}};
    EXPECT_TRUE(testing::SameText(designFileText(design), R"({
  "formato": "korvent-datos",
  "version": 1,
  "calculo": "caso",
  "entradas": {
    "luz": "3"
  },
  "precios": {
    "chapa": "1.5",
    "hormigon": "85"
  }
}
)"));
}

TEST(DesignFile, SavedFileReadsBackAsTheSameDesign) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "losa.korvent";
    Design design = lostFormworkDesign();
    design.calculation = Calculation::SingleCase;
    design.entries.erase("flecha");
    design.entries.erase("sobrecarga");
    design.prices = Entries{{"chapa", "1.5"}, {"armadura", "0.9"}, {"hormigon", "85"}};
    ASSERT_EQ(saveDesignFile(file, design), std::nullopt);
    EXPECT_EQ(testing::namesIn(folder.path()), std::vector<std::string>{"losa.korvent"});

    const auto json = nlohmann::json::parse(testing::readFile(file));
    EXPECT_EQ(json["proyecto"]["autor"], "M. Solà");
    EXPECT_EQ(json["entradas"]["luz"], "3");

    const auto read = readDesignFile(file);
    ASSERT_TRUE(std::holds_alternative<Design>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Design>(read), design);
}

// Keys the program does not know are passed over, but for the entries: every entry of version 1
// is known (see the hostile texts).
TEST(DesignFile, UnknownKeysArePassedOver) {
    const auto read = readDesignText("a.korvent", R"({"formato": "korvent-datos", "version": 1,
        "calculo": "tabla", "creado": {"por": ["x", [1, 2]]},
        "entradas": {"chapa": "1"},
        "precios": {"chapa": "2", "iva": 21}, "proyecto": {"nombre": "N", "fecha": null}})");
    ASSERT_TRUE(std::holds_alternative<Design>(read)) << std::get<std::string>(read);
    const Design& design = std::get<Design>(read);
    EXPECT_EQ(design.calculation, Calculation::LoadTable);
    EXPECT_EQ(design.entries, (Entries{{"chapa", "1"}}));
    EXPECT_EQ(design.prices, (Entries{{"chapa", "2"}}));
    EXPECT_EQ(design.project, (Project{"N", "", ""}));
}

// The smallest design file: no entries at all, a form with nothing chosen.
TEST(DesignFile, EmptyEntriesAreADesign) {
    const auto read = readDesignText(
        "a.korvent",
        R"({"formato":"korvent-datos","version":1,"calculo":"sobrecarga","entradas":{}})");
    ASSERT_TRUE(std::holds_alternative<Design>(read));
    EXPECT_EQ(std::get<Design>(read).entries, Entries{});
    EXPECT_EQ(std::get<Design>(read).prices, std::nullopt);
}

std::string withEntries(const std::string& entries) {
    return R"({"formato": "korvent-datos", "version": 1, "calculo": "caso", "entradas": )" +
           entries + "}";
}

// Nested `depth` deep in arrays under a key the program does not know.
std::string nestedUnknownKey(std::size_t depth) {
    return R"({"formato": "korvent-datos", "version": 1, "calculo": "caso", "entradas": {},)"
           R"( "x": )" +
           std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

struct HostileText {
    const char* name;
    std::string bytes;
    std::string message; // for the file "d/x.korvent"
};

class DesignFileHostileText : public ::testing::TestWithParam<HostileText> {};

TEST_P(DesignFileHostileText, IsRefusedWithItsMessage) {
    const auto read = readDesignText("d/x.korvent", GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), GetParam().message);
}

const std::string kNotADesign =
    "El fichero de datos \"d/x.korvent\" no es un fichero de datos del programa: ";

INSTANTIATE_TEST_SUITE_P(
    Texts, DesignFileHostileText,
    ::testing::Values(
        HostileText{"Empty", "", "El fichero de datos \"d/x.korvent\" está vacío."},
        HostileText{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                    kNotADesign + "no es un texto JSON válido (error en el byte 1)."},
        HostileText{"Truncated", R"({"formato": "korvent-datos", "vers)",
                    kNotADesign + "no es un texto JSON válido (error en el byte 35)."},
        HostileText{"NotUtf8", withEntries("{\"luz\": \"3\xff\"}"),
                    kNotADesign + "no es un texto JSON válido (error en el byte 85)."},
        HostileText{"TwoValues", withEntries("{}") + " {}",
                    kNotADesign + "no es un texto JSON válido (error en el byte 79)."},
        HostileText{"OneMiBAndOneByte", std::string(1024 * 1024 + 1, ' '),
                    kNotADesign + "ocupa más de 1 MiB."},
        HostileText{"NestedBrackets", std::string(100000, '['),
                    kNotADesign + "tiene más de 16 niveles de objetos o listas anidados."},
        HostileText{"NestedObjects", nestedUnknownKey(17),
                    kNotADesign + "tiene más de 16 niveles de objetos o listas anidados."},
        HostileText{"Array", "[]", kNotADesign + "no contiene un objeto JSON."},
        HostileText{"NoFormat", R"({"version": 1, "calculo": "caso", "entradas": {}})",
                    kNotADesign + "su campo \"formato\" no es \"korvent-datos\"."},
        HostileText{"OtherFormat", R"({"formato": "korvent", "version": 1})",
                    kNotADesign + "su campo \"formato\" no es \"korvent-datos\"."},
        HostileText{"VersionAsText", R"({"formato": "korvent-datos", "version": "1"})",
                    "El campo \"version\" del fichero de datos \"d/x.korvent\" debe ser un número "
                    "entero mayor que cero."},
        HostileText{"VersionWithDecimals", R"({"formato": "korvent-datos", "version": 1.0})",
                    "El campo \"version\" del fichero de datos \"d/x.korvent\" debe ser un número "
                    "entero mayor que cero."},
        HostileText{"VersionZero", R"({"formato": "korvent-datos", "version": 0})",
                    "El campo \"version\" del fichero de datos \"d/x.korvent\" debe ser un número "
                    "entero mayor que cero."},
        HostileText{"Version999", R"({"formato": "korvent-datos", "version": 999})",
                    "El fichero de datos es de una versión posterior del programa: "
                    "\"d/x.korvent\" es de la versión 999 y este programa lee hasta la versión "
                    "1."},
        HostileText{"VersionNegative", R"({"formato": "korvent-datos", "version": -1})",
                    "El campo \"version\" del fichero de datos \"d/x.korvent\" debe ser un número "
                    "entero mayor que cero."},
        HostileText{"VersionLargestWholeNumber",
                    R"({"formato": "korvent-datos", "version": 18446744073709551615})",
                    "El fichero de datos es de una versión posterior del programa: "
                    "\"d/x.korvent\" es de la versión 18446744073709551615 y este programa lee "
                    "hasta la versión 1."},
        HostileText{"CalculationAsNumber",
                    R"({"formato": "korvent-datos", "version": 1, "calculo": 1})",
                    "El campo \"calculo\" del fichero de datos \"d/x.korvent\" debe ser un texto: "
                    "\"caso\", \"tabla\", \"encofrado\" o \"sobrecarga\"."},
        HostileText{"UnknownCalculation",
                    R"({"formato": "korvent-datos", "version": 1, "calculo": "viga"})",
                    "El campo \"calculo\" del fichero de datos \"d/x.korvent\" nombra un cálculo "
                    "desconocido, \"viga\"; los cálculos son \"caso\", \"tabla\", \"encofrado\" "
                    "y \"sobrecarga\"."},
        HostileText{"NoEntries", R"({"formato": "korvent-datos", "version": 1, "calculo": "caso"})",
                    "En el fichero de datos \"d/x.korvent\" falta el campo \"entradas\"."},
        HostileText{"EntriesAsArray", withEntries(R"(["luz", "3"])"),
                    "El campo \"entradas\" del fichero de datos \"d/x.korvent\" debe ser un "
                    "objeto."},
        HostileText{"SpanAsNumber", withEntries(R"({"luz": 3})"),
                    "El campo \"entradas.luz\" del fichero de datos \"d/x.korvent\" debe ser un "
                    "texto."},
        HostileText{"SheetNotOnList", withEntries(R"({"chapa": "0.7"})"),
                    "El campo \"entradas.chapa\" del fichero de datos \"d/x.korvent\" vale "
                    "\"0.7\", que no está en su lista (0.8, 0.9, 1, 1.2)."},
        HostileText{"PriceAsNumber",
                    R"({"formato": "korvent-datos", "version": 1, "calculo": "caso",)"
                    R"( "entradas": {}, "precios": {"armadura": 0.9}})",
                    "El campo \"precios.armadura\" del fichero de datos \"d/x.korvent\" debe ser "
                    "un texto."},
        HostileText{"ProjectAsText",
                    R"({"formato": "korvent-datos", "version": 1, "calculo": "caso",)"
                    R"( "entradas": {}, "proyecto": "Nave"})",
                    "El campo \"proyecto\" del fichero de datos \"d/x.korvent\" debe ser un "
                    "objeto."},
        HostileText{"MisspeltEntry", withEntries(R"({"luz": "3", "pivimento": "1"})"),
                    "El campo \"entradas.pivimento\" del fichero de datos \"d/x.korvent\" no es "
                    "una entrada del cálculo \"caso\"; sus entradas son chapa, fyap, fck, "
                    "tramos, canto, luz, pavimento, fuego, edificio, fyk."},
        HostileText{"EntryOfAnotherCalculation", withEntries(R"({"flecha": "400"})"),
                    "El campo \"entradas.flecha\" del fichero de datos \"d/x.korvent\" no es "
                    "una entrada del cálculo \"caso\"; sus entradas son chapa, fyap, fck, "
                    "tramos, canto, luz, pavimento, fuego, edificio, fyk."},
        HostileText{"EntryNameWithControls", withEntries(R"({"a\u0000\u001b[2Jb": "1"})"),
                    "El campo \"entradas.a\\x00\\x1B[2Jb\" del fichero de datos "
                    "\"d/x.korvent\" no es una entrada del cálculo \"caso\"; sus entradas son "
                    "chapa, fyap, fck, tramos, canto, luz, pavimento, fuego, edificio, fyk."},
        HostileText{"DepthWithExponent", withEntries(R"({"canto": "1e-45"})"),
                    "El campo \"entradas.canto\" del fichero de datos \"d/x.korvent\" vale "
                    "\"1e-45\", con caracteres que su casilla no admite: \"e-\" (admite cifras, "
                    "la coma y el punto)."},
        HostileText{"NegativeSpan", withEntries(R"({"luz": "-1"})"),
                    "El campo \"entradas.luz\" del fichero de datos \"d/x.korvent\" vale "
                    "\"-1\", con caracteres que su casilla no admite: \"-\" (admite cifras, la "
                    "coma y el punto)."},
        HostileText{"FloorAsNaN", withEntries(R"({"pavimento": "NaN"})"),
                    "El campo \"entradas.pavimento\" del fichero de datos \"d/x.korvent\" vale "
                    "\"NaN\", con caracteres que su casilla no admite: \"Na\" (admite cifras, "
                    "la coma y el punto)."},
        HostileText{"ReinforcementPastDouble",
                    R"({"formato": "korvent-datos", "version": 1, "calculo": "sobrecarga",)"
                    R"( "entradas": {"aneg": "1e309"}})",
                    "El campo \"entradas.aneg\" del fichero de datos \"d/x.korvent\" vale "
                    "\"1e309\", con caracteres que su casilla no admite: \"e\" (admite cifras, "
                    "la coma y el punto)."},
        HostileText{"PriceWithCurrency",
                    R"({"formato": "korvent-datos", "version": 1, "calculo": "caso",)"
                    R"( "entradas": {}, "precios": {"chapa": "1,5€"}})",
                    "El campo \"precios.chapa\" del fichero de datos \"d/x.korvent\" vale "
                    "\"1,5€\", con caracteres que su casilla no admite: \"€\" (admite cifras, "
                    "la coma y el punto)."},
        HostileText{"EscapeSequenceInValue", withEntries(R"({"luz": "3\u001b[31m\n"})"),
                    "El campo \"entradas.luz\" del fichero de datos \"d/x.korvent\" vale "
                    "\"3\\x1B[31m\\n\", con caracteres que su casilla no admite: "
                    "\"\\x1B[m\\n\" (admite cifras, la coma y el punto)."},
        HostileText{"HugeValue", withEntries("{\"luz\": \"" + std::string(200000, 'x') + "\"}"),
                    "El campo \"entradas.luz\" del fichero de datos \"d/x.korvent\" vale \"" +
                        std::string(60, 'x') +
                        "…\", con caracteres que su casilla no admite: \"x\" (admite cifras, la "
                        "coma y el punto)."},
        HostileText{"RightToLeftOverrideInChoice", withEntries(R"({"chapa": "\u202e8.0"})"),
                    "El campo \"entradas.chapa\" del fichero de datos \"d/x.korvent\" vale "
                    "\"\\u{202E}8.0\", que no está en su lista (0.8, 0.9, 1, 1.2)."},
        HostileText{"CalculationWithControls",
                    R"({"formato": "korvent-datos", "version": 1, "calculo": "v\u001b[2J\u0000"})",
                    "El campo \"calculo\" del fichero de datos \"d/x.korvent\" nombra un cálculo "
                    "desconocido, \"v\\x1B[2J\\x00\"; los cálculos son \"caso\", \"tabla\", "
                    "\"encofrado\" y \"sobrecarga\"."},
        HostileText{"AuthorAsNull",
                    R"({"formato": "korvent-datos", "version": 1, "calculo": "caso",)"
                    R"( "entradas": {}, "proyecto": {"autor": null}})",
                    "El campo \"proyecto.autor\" del fichero de datos \"d/x.korvent\" debe ser un "
                    "texto."}),
    [](const auto& test) { return std::string(test.param.name); });

// frmQ takes its typed depth unfiltered, so nothing of it is dropped: it is read as typed.
TEST(DesignFile, TheMaximumLoadDepthIsTakenAsTyped) {
    const auto read =
        readDesignText("x", R"({"formato":"korvent-datos","version":1,"calculo":"sobrecarga",)"
                            R"("entradas":{"canto":"135,5"}})");
    ASSERT_TRUE(std::holds_alternative<Design>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Design>(read).entries, (Entries{{"canto", "135,5"}}));
}

// The file's name is shown with its control characters written out.
TEST(DesignFile, FileNameWithControlsIsShownEscaped) {
    const auto read = readDesignText("d/\x1B[2Jx\n.korvent", "");
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read),
              "El fichero de datos \"d/\\x1B[2Jx\\n.korvent\" está vacío.");
}

TEST(DesignFile, NestingUpToTheLimitIsRead) {
    EXPECT_TRUE(std::holds_alternative<Design>(readDesignText("x", nestedUnknownKey(16))));
}

TEST(DesignFile, OneMiBExactlyIsRead) {
    std::string text = withEntries("{}");
    text.resize(kMaxDesignFileSize, ' ');
    EXPECT_TRUE(std::holds_alternative<Design>(readDesignText("x", text)));
}

std::string readMessage(const std::filesystem::path& file) {
    const auto read = readDesignFile(file);
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "read";
}

TEST(DesignFile, FilesThatCannotBeRead) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path missing = folder.path() / "no.korvent";
    EXPECT_EQ(readMessage(missing),
              "No se puede abrir el fichero de datos \"" + missing.string() + "\": no existe.");
    EXPECT_EQ(readMessage(folder.path()), "No se puede abrir el fichero de datos \"" +
                                              folder.path().string() + "\": es una carpeta.");
    const std::filesystem::path fifo = folder.path() / "fifo.korvent";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readMessage(fifo), "No se puede abrir el fichero de datos \"" + fifo.string() +
                                     "\": no es un fichero normal.");
    EXPECT_EQ(readMessage("/dev/zero"),
              "No se puede abrir el fichero de datos \"/dev/zero\": no es un fichero normal.");
}

// Three megabytes are refused by their size, before anything is parsed.
TEST(DesignFile, LargeFileIsRefusedByItsSize) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "grande.korvent";
    std::ofstream(file) << std::string(3 * 1024 * 1024, '[');
    EXPECT_EQ(readMessage(file), "El fichero de datos \"" + file.string() +
                                     "\" no es un fichero de datos del programa: ocupa más de 1 "
                                     "MiB.");
}

TEST(DesignFile, SaveThatFailsNamesTheFile) {
    const testing::TemporaryFolder folder;
    testing::writeFile(folder.path() / "datos", {'x'});
    const std::filesystem::path file = folder.path() / "datos" / "losa.korvent";
    EXPECT_EQ(saveDesignFile(file, Design{}), "No se ha podido guardar el fichero de datos en \"" +
                                                  file.string() +
                                                  "\": una parte de la ruta no es una carpeta.");
}

} // namespace
} // namespace korvent::designs
