#include "engine/key_filter.h"

#include <gtest/gtest.h>

namespace korvent {
namespace {

TEST(NumericKeyFilter, PassesDigitsSeparatorsAndEditingKeys) {
    for (char key = '0'; key <= '9'; ++key) {
        EXPECT_EQ(filterNumericKey(key, DecimalKey::ToPoint), key);
    }
    EXPECT_EQ(filterNumericKey(kBackspace, DecimalKey::ToPoint), kBackspace);
    EXPECT_EQ(filterNumericKey(kTab, DecimalKey::ToComma), kTab);
    EXPECT_EQ(filterNumericKey(',', DecimalKey::ToPoint), '.');
    EXPECT_EQ(filterNumericKey('.', DecimalKey::ToPoint), '.');
    EXPECT_EQ(filterNumericKey('.', DecimalKey::ToComma), ',');
    EXPECT_EQ(filterNumericKey(',', DecimalKey::ToComma), ',');
}

TEST(NumericKeyFilter, DropsEverythingElse) {
    for (const char key : {'a', 'E', ' ', '+', '-', '\r', '/'}) {
        EXPECT_EQ(filterNumericKey(key, DecimalKey::ToPoint), std::nullopt) << key;
    }
    EXPECT_EQ(filterNumericKey('-', DecimalKey::ToPoint, true), '-');
}

TEST(NumericKeyFilter, AppliesToPastedText) {
    EXPECT_EQ(filterNumericText("4,5 m", DecimalKey::ToPoint), "4.5");
    EXPECT_EQ(filterNumericText("4.5", DecimalKey::ToComma), "4,5");
    EXPECT_EQ(filterNumericText("-0.0584", DecimalKey::ToPoint), "0.0584");
    EXPECT_EQ(filterNumericText("-0.0584", DecimalKey::ToPoint, true), "-0.0584");
    EXPECT_EQ(filterNumericText("1\te2", DecimalKey::ToPoint), "12");
}

// What a file or a batch line is refused for: the characters the filter drops, each once.
TEST(NumericKeyFilter, NamesTheCharactersItDrops) {
    EXPECT_EQ(droppedCharacters("4,5"), "");
    EXPECT_EQ(droppedCharacters("4.5"), "");
    EXPECT_EQ(droppedCharacters(""), "");
    EXPECT_EQ(droppedCharacters("1e-45"), "e-");
    EXPECT_EQ(droppedCharacters("-1"), "-");
    EXPECT_EQ(droppedCharacters("-1", true), "");
    EXPECT_EQ(droppedCharacters("1e309"), "e");
    EXPECT_EQ(droppedCharacters("NaN"), "Na");
    EXPECT_EQ(droppedCharacters("1\t2\b"), "\t\b");
    EXPECT_EQ(droppedCharacters("3 m²"), " m²");
    EXPECT_EQ(droppedCharacters("1,5 €€"), " €");
}

} // namespace
} // namespace korvent
