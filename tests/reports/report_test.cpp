#include "reports/report.h"

#include <gtest/gtest.h>

namespace korvent::reports {
namespace {

struct CountCase {
    const char* text;
    std::size_t characters;
};

class CharacterCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(CharacterCount, CountsEachCharacterOnceAndALineBreakTwice) {
    EXPECT_EQ(characterCount(GetParam().text), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(Texts, CharacterCount,
                         ::testing::Values(CountCase{"", 0}, CountCase{"L = 3 m", 7},
                                           CountCase{"\r\n", 2}, CountCase{"mm²/m", 5},
                                           CountCase{"kN·m/m ò φ º", 12},
                                           CountCase{"FLEXIÓN\tCARACTERÍSTICAS", 23},
                                           CountCase{"\xF0\x9F\x98\x80", 1}));

TEST(ByteOffset, FindsTheCharacterAtAnOffset) {
    const std::string text = "Límite\r\nmm²";
    EXPECT_EQ(byteOffset(text, 0), 0u);
    EXPECT_EQ(byteOffset(text, 1), 1u);
    EXPECT_EQ(byteOffset(text, 2), 3u); // after the two bytes of "í"
    EXPECT_EQ(byteOffset(text, 6), 7u); // the CR
    EXPECT_EQ(byteOffset(text, 8), 9u); // "m" after CR LF
    EXPECT_EQ(byteOffset(text, 10), 11u);
    EXPECT_EQ(byteOffset(text, 11), text.size());
    EXPECT_EQ(byteOffset(text, 99), text.size());
}

} // namespace
} // namespace korvent::reports
