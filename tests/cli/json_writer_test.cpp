/*
 * Tests JsonWriter, which appends JSON text to a caller's string, both against fixed expectations
 * and against nlohmann-json's dump. The helper written gives each case a fresh writer over an
 * empty string and returns what it wrote. Number cases cover null for NaN and infinity, integers
 * with no point, where exponent form begins, and shortest decimals for floats. Escape cases cover
 * control characters, UTF-8 passed through and one replacement character per bad byte. Further
 * tests check commas between members and elements, and compare the output with dump for randomly
 * built strings and doubles.
 */
#include "cli/json.h"
#include "cli/json_writer.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <random>

namespace korvent::cli {
namespace {

// The text `write` gives a fresh writer.
template <class Write> std::string written(Write write) {
    std::string text;
    {
        // The writer lives only inside this block, so it is destroyed before text is returned.
        JsonWriter json(text);
        write(json);
    }
    return text;
}

// Unlike the Json suite, text here is already the writer's output, computed when the case list is
// built.
struct NumberCase {
    const char* name;
    std::string text; // what the writer gives for the number
    const char* expected;
};

std::string numberText(double number) {
    return written([number](JsonWriter& json) { json.number(number); });
}

// A separate float overload keeps the argument a float, so the writer's float path is tested;
// 0.76f must give "0.76", not the longer digits of its widened double.
std::string numberText(float number) {
    return written([number](JsonWriter& json) { json.number(number); });
}

class JsonNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumber, IsWrittenAs) {
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonNumber,
    ::testing::Values(
        NumberCase{"NotANumber", numberText(std::numeric_limits<double>::quiet_NaN()), "null"},
        NumberCase{"Infinity", numberText(std::numeric_limits<double>::infinity()), "null"},
        NumberCase{"MinusInfinity", numberText(-std::numeric_limits<double>::infinity()), "null"},
        NumberCase{"SingleInfinity", numberText(std::numeric_limits<float>::infinity()), "null"},
        NumberCase{"WholeDouble", numberText(3.0), "3"},
        NumberCase{"NegativeWholeDouble", numberText(-240.0), "-240"},
        NumberCase{"Zero", numberText(0.0), "0"},
        // The sign of a negative zero is kept, so it cannot be the integer 0.
        NumberCase{"NegativeZero", numberText(-0.0), "-0.0"},
        NumberCase{"Fraction", numberText(172.8), "172.8"},
        NumberCase{"Small", numberText(0.0584), "0.0584"},
        NumberCase{"TenThousandth", numberText(0.0001), "0.0001"},
        NumberCase{"HundredThousandthInExponentForm", numberText(0.00001), "1e-05"},
        NumberCase{"Tiny", numberText(1e-7), "1e-07"},
        NumberCase{"SmallestNormal", numberText(2.2250738585072014e-308),
                   "2.2250738585072014e-308"},
        NumberCase{"SmallestSubnormal", numberText(5e-324), "5e-324"},
        // 2^52 - 0.5 needs 17 digits; above 15 digits before the point the exponent form.
        NumberCase{"FractionAbove1e15", numberText(4503599627370495.5), "4.5035996273704955e+15"},
        NumberCase{"WholeAbove2To53", numberText(15830988688607254.0), "15830988688607254"},
        NumberCase{"LargestWholeBelow2To63", numberText(9223372036854774784.0),
                   "9223372036854774784"},
        // 2^63 and beyond do not fit a 64-bit integer: the shortest decimal of the double.
        NumberCase{"TwoTo63", numberText(9223372036854775808.0), "9.223372036854776e+18"},
        NumberCase{"MinusTwoTo63", numberText(-9223372036854775808.0), "-9.223372036854776e+18"},
        NumberCase{"Huge", numberText(1e24), "1e+24"},
        NumberCase{"SingleShortestDecimal", numberText(0.76f), "0.76"},
        NumberCase{"SingleBelowAWholeNumber", numberText(5.1999993f), "5.1999993"},
        NumberCase{"WholeSingle", numberText(25.0f), "25"},
        NumberCase{"LargestSingle", numberText(std::numeric_limits<float>::max()), "3.4028235e+38"},
        NumberCase{"WholeNumber", written([](JsonWriter& json) { json.whole(-42); }), "-42"}),
    [](const ::testing::TestParamInfo<NumberCase>& p) { return std::string(p.param.name); });

struct EscapeCase {
    const char* name;
    std::string text;
    std::string written; // the JSON string, quotes included
    std::string readBack;
};

class JsonEscaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscaping, WritesAStringThatReadsBack) {
    const EscapeCase& c = GetParam();
    const std::string text = written([&c](JsonWriter& json) { json.text(c.text); });
    EXPECT_EQ(text, c.written);
    EXPECT_EQ(Json::parse(text).get<std::string>(), c.readBack);
}

// One replacement per bad byte: "3\xff,5\xc3" has two bad bytes and so gets two replacements.
const std::string kReplacement = "\xEF\xBF\xBD"; // U+FFFD

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonEscaping,
    ::testing::Values(
        EscapeCase{"Quotes", "el \"Canto\"", R"("el \"Canto\"")", "el \"Canto\""},
        EscapeCase{"Backslash", "c:\\Archivos de programa\\", R"("c:\\Archivos de programa\\")",
                   "c:\\Archivos de programa\\"},
        EscapeCase{"LineBreaksAndTab", "a\r\nb\tc", R"("a\r\nb\tc")", "a\r\nb\tc"},
        EscapeCase{"OtherControlCharacters", std::string("\x01\x07\b\f\x1f", 5),
                   R"("\u0001\u0007\b\f\u001f")", std::string("\x01\x07\b\f\x1f", 5)},
        EscapeCase{"NulCharacter", std::string("a\0b", 3), R"("a\u0000b")", std::string("a\0b", 3)},
        EscapeCase{"DeleteStaysAsItIs", "a\x7F", "\"a\x7F\"", "a\x7F"},
        EscapeCase{"NonAsciiStaysUtf8", "Categoría 139,95 mm² €", "\"Categoría 139,95 mm² €\"",
                   "Categoría 139,95 mm² €"},
        // U+202E RIGHT-TO-LEFT OVERRIDE and U+10FFFF, the last code point, go out unescaped.
        EscapeCase{"BidiAndLastCodePoint",
                   "\xE2\x80\xAE"
                   "abc\xF4\x8F\xBF\xBF",
                   "\"\xE2\x80\xAE"
                   "abc\xF4\x8F\xBF\xBF\"",
                   "\xE2\x80\xAE"
                   "abc\xF4\x8F\xBF\xBF"},
        EscapeCase{"BytesThatAreNotUtf8", "3\xff,5\xc3",
                   "\"3" + kReplacement + ",5" + kReplacement + "\"",
                   "3" + kReplacement + ",5" + kReplacement},
        // An overlong "/" is two bad bytes; a surrogate's three bytes and a code point above
        // U+10FFFF's four are each bad one by one; a sequence cut short by the end is one.
        EscapeCase{"OverlongForm", "\xC0\xAF", "\"" + kReplacement + kReplacement + "\"",
                   kReplacement + kReplacement},
        EscapeCase{"Surrogate", "\xED\xA0\x80",
                   "\"" + kReplacement + kReplacement + kReplacement + "\"",
                   kReplacement + kReplacement + kReplacement},
        EscapeCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80",
                   "\"" + kReplacement + kReplacement + kReplacement + kReplacement + "\"",
                   kReplacement + kReplacement + kReplacement + kReplacement},
        EscapeCase{"CutShortAtTheEnd", "a\xE2\x82", "\"a" + kReplacement + "\"",
                   "a" + kReplacement}),
    [](const ::testing::TestParamInfo<EscapeCase>& p) { return std::string(p.param.name); });

// Commas go only between siblings: none after an opening bracket or a key, and none before a
// closing one. An empty nested object or array still counts as one member or element, and texts
// adds a whole string array as one element.
TEST(JsonWriter, SeparatesMembersAndElements) {
    const std::string text = written([](JsonWriter& json) {
        json.beginObject();
        json.key("linea");
        json.whole(1);
        json.key("vacio");
        json.beginObject();
        json.endObject();
        json.key("lista");
        json.beginArray();
        json.beginArray();
        json.endArray();
        json.texts(std::vector<std::string>{"a", "b"});
        json.null();
        json.boolean(false);
        json.endArray();
        json.key("ultimo");
        json.boolean(true);
        json.endObject();
    });
    EXPECT_EQ(text, R"({"linea":1,"vacio":{},"lista":[[],["a","b"],null,false],"ultimo":true})");
}

// The writer gives the bytes nlohmann-json's dump gave for the same string or number: random
// bytes (UTF-8 sequences whole, cut, and out of place) and random fractional doubles.
TEST(JsonWriter, WritesWhatNlohmannJsonDumped) {
    // A fixed seed makes every run generate the same inputs, so a failure can be reproduced.
    std::mt19937_64 random(20261213);
    // The pieces mix plain characters, characters that must be escaped, valid multi-byte
    // characters, and cut or invalid byte sequences. Joining them at random places bad bytes at
    // the start, middle and end, and next to valid ones.
    const std::string pieces[] = {"a",
                                  "\"",
                                  "\\",
                                  "\n",
                                  "\x01",
                                  "\x7F",
                                  "é",
                                  "€",
                                  "\xE2\x80\xAE",
                                  "\xF0\x9F\x98\x80",
                                  "\xC3",
                                  "\xE2\x82",
                                  "\xF0\x9F",
                                  "\x80",
                                  "\xBF",
                                  "\xC0",
                                  "\xED\xA0\x80",
                                  "\xF4\x90",
                                  "\xFF"};
    // Each of the 20000 strings is built from zero to seven random pieces, so the empty string is
    // among them.
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (auto count = random() % 8; count > 0; --count) {
            text += pieces[random() % std::size(pieces)];
        }
        // dump is called with no indentation and with non-ASCII left as UTF-8, replacing bad
        // bytes. On a failure the input is dumped again with ASCII escapes, so the message shows
        // every byte readably.
        ASSERT_EQ(written([&text](JsonWriter& json) { json.text(text); }),
                  Json(text).dump(-1, ' ', false, Json::error_handler_t::replace))
            << Json(text).dump(-1, ' ', true, Json::error_handler_t::replace);
    }
    for (int i = 0; i < 100000; ++i) {
        // Treating random 64-bit patterns as doubles covers every exponent, subnormals included;
        // memcpy copies the bits without breaking aliasing rules.
        const std::uint64_t bits = random();
        double number = 0.0;
        std::memcpy(&number, &bits, sizeof number);
        // Non-finite values and whole numbers are skipped, so only fractional finite doubles are
        // compared with dump; the fixed cases above cover the rest.
        if (!std::isfinite(number) || number == std::trunc(number)) {
            continue;
        }
        // The raw bits are printed on failure so the exact double can be rebuilt.
        ASSERT_EQ(numberText(number), Json(number).dump()) << bits;
    }
}

} // namespace
} // namespace korvent::cli
