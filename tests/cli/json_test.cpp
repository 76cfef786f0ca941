/*
 * Checks how Json values are written as text by jsonText, and how designStateJson turns a
 * DesignState into a JSON object. Two parameterized suites pair an input with its expected text:
 * numbers must come out with no trailing point, and NaN or infinity must come out as null. Strings
 * must be escaped so that parsing the text gives the string back, with bad UTF-8 bytes replaced.
 * The state test writes a state, parses the text back and checks members one by one, so escaping
 * and number formats are proved by a round trip.
 */
#include "cli/json.h"
#include "cli/state_json.h"

#include <gtest/gtest.h>
#include <limits>

namespace korvent::cli {
namespace {

// Each case is built up front by jsonNumber, and only formatted inside the test, so a failure is
// reported under name.
struct NumberCase {
    const char* name;
    Json value;
    const char* text;
};

class JsonNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumber, IsWrittenAs) {
    EXPECT_EQ(jsonText(GetParam().value), GetParam().text);
}

// The last lambda turns each case's name into the gtest test suffix, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonNumber,
    ::testing::Values(
        NumberCase{"NotANumber", jsonNumber(std::numeric_limits<double>::quiet_NaN()), "null"},
        NumberCase{"Infinity", jsonNumber(std::numeric_limits<double>::infinity()), "null"},
        NumberCase{"MinusInfinity", jsonNumber(-std::numeric_limits<double>::infinity()), "null"},
        NumberCase{"SingleInfinity", jsonNumber(std::numeric_limits<float>::infinity()), "null"},
        NumberCase{"WholeDouble", jsonNumber(3.0), "3"},
        NumberCase{"NegativeWholeDouble", jsonNumber(-240.0), "-240"},
        NumberCase{"Zero", jsonNumber(0.0), "0"},
        NumberCase{"Fraction", jsonNumber(172.8), "172.8"},
        NumberCase{"Small", jsonNumber(0.0584), "0.0584"},
        NumberCase{"WholeAbove2To53", jsonNumber(15830988688607254.0), "15830988688607254"},
        NumberCase{"Huge", jsonNumber(1e24), "1e+24"},
        NumberCase{"SingleShortestDecimal", jsonNumber(0.76f), "0.76"},
        NumberCase{"SingleBelowAWholeNumber", jsonNumber(5.1999993f), "5.1999993"},
        NumberCase{"WholeSingle", jsonNumber(25.0f), "25"}),
    [](const ::testing::TestParamInfo<NumberCase>& p) { return std::string(p.param.name); });

// text is the input and written the exact expected output, while readBack is what parsing that
// output gives. readBack differs from text only where bad bytes were replaced.
struct EscapeCase {
    const char* name;
    std::string text;
    const char* written; // the JSON string, quotes included
    std::string readBack;
};

class JsonEscaping : public ::testing::TestWithParam<EscapeCase> {};

// The test needs both checks: the exact bytes written, and that those bytes parse back to
// readBack.
TEST_P(JsonEscaping, WritesAStringThatReadsBack) {
    const EscapeCase& c = GetParam();
    const std::string written = jsonText(Json(c.text));
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(Json::parse(written).get<std::string>(), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonEscaping,
    ::testing::Values(EscapeCase{"Quotes", "el \"Canto\"", R"("el \"Canto\"")", "el \"Canto\""},
                      EscapeCase{"Backslash", "c:\\Archivos de programa\\",
                                 R"("c:\\Archivos de programa\\")", "c:\\Archivos de programa\\"},
                      EscapeCase{"LineBreaksAndTab", "a\r\nb\tc", R"("a\r\nb\tc")", "a\r\nb\tc"},
                      EscapeCase{"OtherControlCharacters", std::string("\x01\x07\b\f\x1f", 5),
                                 R"("\u0001\u0007\b\f\u001f")", std::string("\x01\x07\b\f\x1f", 5)},
                      EscapeCase{"NulCharacter", std::string("a\0b", 3), R"("a\u0000b")",
                                 std::string("a\0b", 3)},
                      EscapeCase{"NonAsciiStaysUtf8", "Categoría 139,95 mm² €",
                                 "\"Categoría 139,95 mm² €\"", "Categoría 139,95 mm² €"},
                      EscapeCase{"BytesThatAreNotUtf8", "3\xff,5\xc3",
                                 "\"3\xEF\xBF\xBD,5\xEF\xBF\xBD\"", "3\xEF\xBF\xBD,5\xEF\xBF\xBD"}),
    [](const ::testing::TestParamInfo<EscapeCase>& p) { return std::string(p.param.name); });

// Texts of the design state go out escaped and come back whole; empty slots and flags are null.
TEST(StateJson, TextsSlotsAndFlags) {
    // Members left unset are read back as their defaults here: AlcadaOriginal as an empty string,
    // Ts as null and Fyap as 0.
    DesignState state;
    state.v.AmpladaOriginal = "1024 \"px\"\\\t";
    state.v.Categoria = "Categoría A o B";
    // Aneg is given through setText, and the test expects the text "240," to come back as a string
    // rather than as a number.
    state.v.Aneg.setText("240,");
    state.v.Apos = 139.95;
    state.v.Heff = 60.0f;
    state.v.Puntal = true;
    // Read back as a double, this equals the literal 5.1999993 only if the float was written with
    // its own shortest digits.
    state.v.Llum = 5.1999993f;
    // The NaN in third place is expected back as null within the array, while the other elements
    // keep their values.
    state.v.Qlim = {10.962040791462778, -1.5, std::numeric_limits<double>::quiet_NaN(), 0.0};
    const Json read = Json::parse(jsonText(designStateJson(state)));
    EXPECT_EQ(read["AmpladaOriginal"], "1024 \"px\"\\\t");
    EXPECT_EQ(read["AlcadaOriginal"], "");
    EXPECT_EQ(read["Categoria"], "Categoría A o B");
    EXPECT_EQ(read["Aneg"], "240,");
    // Exact equality holds because 139.95 is written with enough digits to parse back to the same
    // double.
    EXPECT_EQ(read["Apos"].get<double>(), 139.95);
    EXPECT_EQ(read["Heff"], 60);
    EXPECT_EQ(read["Ts"], nullptr);
    EXPECT_EQ(read["Puntal"], true);
    EXPECT_EQ(read["Llum"].get<double>(), 5.1999993);
    EXPECT_EQ(read["Qlim"], Json::parse("[10.962040791462778,-1.5,null,0]"));
    EXPECT_EQ(read["Fyap"], 0);

    // After reset the flag holds no value and is expected to be written as null instead of a
    // boolean.
    state.v.Puntal.reset();
    EXPECT_EQ(designStateJson(state)["Puntal"], nullptr);
}

} // namespace
} // namespace korvent::cli
