#include "engine/number_reading.h"

#include <gtest/gtest.h>

namespace korvent {
namespace {

struct ReadCase {
    const char* text;
    char point;
    double value;
};

class LeadingNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumber, StopsAtTheFirstForeignCharacter) {
    const ReadCase& c = GetParam();
    EXPECT_DOUBLE_EQ(readLeadingNumber(c.text, c.point), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumber,
    ::testing::Values(ReadCase{"", '.', 0.0}, ReadCase{"4.5", '.', 4.5}, ReadCase{"4,5", '.', 4.0},
                      ReadCase{"175", '.', 175.0}, ReadCase{"120 mm", '.', 120.0},
                      ReadCase{"  3.25", '.', 3.25}, ReadCase{"abc", '.', 0.0},
                      ReadCase{".5", '.', 0.5}, ReadCase{"5.", '.', 5.0}, ReadCase{".", '.', 0.0},
                      ReadCase{"1.2.3", '.', 1.2}, ReadCase{"-0.0584", '.', -0.0584},
                      ReadCase{"95.410", '.', 95.41}, ReadCase{"1e2", '.', 100.0},
                      ReadCase{"2e", '.', 2.0}, ReadCase{"4,5", ',', 4.5},
                      ReadCase{"4.5", ',', 4.0}, ReadCase{"1e999", '.', 0.0}));

TEST(LeadingNumber, SingleOutOfRangeReadsZero) {
    EXPECT_EQ(readLeadingSingle("1e39"), 0.0f);
    EXPECT_EQ(readLeadingSingle("0.76"), 0.76f);
}

TEST(ProgramNumber, ReadsTheProgramsOwnTexts) {
    EXPECT_DOUBLE_EQ(readProgramNumber("123,45"), 123.45);
    EXPECT_DOUBLE_EQ(readProgramNumber("240,"), 240.0);
    EXPECT_DOUBLE_EQ(readProgramNumber(",62"), 0.62);
    EXPECT_DOUBLE_EQ(readProgramNumber(","), 0.0);
}

TEST(WholeNumber, RefusesAnythingButOneNumber) {
    EXPECT_EQ(readWholeNumber("4,5", ','), 4.5);
    EXPECT_EQ(readWholeNumber(" 4,5 ", ','), 4.5);
    EXPECT_EQ(readWholeNumber("1,2,3", ','), std::nullopt);
    EXPECT_EQ(readWholeNumber("", ','), std::nullopt);
    EXPECT_EQ(readWholeNumber(",", ','), std::nullopt);
    EXPECT_EQ(readWholeNumber("4.5", ','), std::nullopt);
}

// Beyond the largest double and below the smallest a text is no number, as it was with
// std::from_chars; a zero written small and a subnormal are numbers.
TEST(WholeNumber, RefusesMagnitudesOutsideTheDoubles) {
    EXPECT_EQ(readWholeNumber("1e400", '.'), std::nullopt);
    EXPECT_EQ(readWholeNumber("-1,8e308", ','), std::nullopt);
    EXPECT_EQ(readWholeNumber("1e-400", '.'), std::nullopt);
    EXPECT_EQ(readWholeNumber("-0,000001e-330", ','), std::nullopt);
    EXPECT_EQ(readWholeNumber("0e-400", '.'), 0.0);
    EXPECT_EQ(readWholeNumber("0,000e-400", ','), 0.0);
    EXPECT_EQ(readWholeNumber("1e-310", '.'), 1e-310);
}

} // namespace
} // namespace korvent
