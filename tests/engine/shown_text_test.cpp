#include "engine/shown_text.h"

#include <gtest/gtest.h>

namespace korvent {
namespace {

struct ShownCase {
    const char* name;
    std::string text;
    std::string shown;
};

class ShownText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, WritesOutControlsAndCutsLongValues) {
    EXPECT_EQ(shownText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownText,
    ::testing::Values(
        ShownCase{"Plain", "Nave Ebro · M. Solà 3,5", "Nave Ebro · M. Solà 3,5"},
        ShownCase{"Empty", "", ""}, ShownCase{"LineBreaksAndTab", "a\nb\r\tc", "a\\nb\\r\\tc"},
        ShownCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
        ShownCase{"EscapeSequence", "\x1B[2J\x1B]0;x\x07", "\\x1B[2J\\x1B]0;x\\x07"},
        ShownCase{"Delete", "a\x7F", "a\\x7F"},
        ShownCase{"RightToLeftOverride", "losa\u202Eatad", "losa\\u{202E}atad"},
        ShownCase{"IsolatesAndMarks", "\u2066a\u2069\u200F\u061C\uFEFF",
                  "\\u{2066}a\\u{2069}\\u{200F}\\u{061C}\\u{FEFF}"},
        ShownCase{"C1Control", "a\u0085b\u009B", "a\\u{0085}b\\u{009B}"},
        ShownCase{"NotUtf8", "a\xFF\xC3(b\xE2\x82", "a\\xFF\\xC3(b\\xE2\\x82"},
        ShownCase{"OverlongSlash", "\xC0\xAF", "\\xC0\\xAF"},
        ShownCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        ShownCase{"SixtyCharacters", std::string(60, 'x'), std::string(60, 'x')},
        ShownCase{"SixtyOneCharacters", std::string(61, 'x'), std::string(60, 'x') + "…"},
        ShownCase{"HugeValue", std::string(200 * 1024, '9'), std::string(60, '9') + "…"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ShownText, CutCountsCharactersNotBytes) {
    std::string accents;
    for (int i = 0; i < 70; ++i) {
        accents += "é";
    }
    std::string expected;
    for (int i = 0; i < 60; ++i) {
        expected += "é";
    }
    EXPECT_EQ(shownText(accents), expected + "…");
    // An escaped character counts as one.
    EXPECT_EQ(shownText(std::string(70, '\x1B'), 2), "\\x1B\\x1B…");
}

TEST(ShownText, FileNamesAreQuotedAndCutOnlyPastThePathLimit) {
    EXPECT_EQ(shownFileName("/tmp/losa\n.korvent"), "\"/tmp/losa\\n.korvent\"");
    const std::string longName = "/" + std::string(4000, 'a');
    EXPECT_EQ(shownFileName(longName), "\"" + longName + "\"");
    EXPECT_EQ(shownFileName(std::string(5000, 'a')), "\"" + std::string(4096, 'a') + "…\"");
}

} // namespace
} // namespace korvent
