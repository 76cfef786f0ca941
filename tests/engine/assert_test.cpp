#include "engine/assert.h"

#include <gtest/gtest.h>

namespace korvent {
namespace {

int checkedHalf(int even) {
    KORVENT_ASSERT(even % 2 == 0, "odd value");
    return even / 2;
}

TEST(Assert, HoldingConditionGoesOn) {
    EXPECT_EQ(checkedHalf(8), 4);
}

// Always on, also in a release build: the file, line, condition and message, then abort.
TEST(AssertDeathTest, BrokenConditionPrintsItsPlaceAndAborts) {
    EXPECT_DEATH(checkedHalf(7),
                 "assert_test.cpp:[0-9]+: assertion failed: even % 2 == 0: odd value");
}

} // namespace
} // namespace korvent
