#include "cli/help.h"

#include <gtest/gtest.h>

namespace korvent::cli {
namespace {

TEST(Help, Placeholder) {
    EXPECT_FALSE(helpText().empty());
}

} // namespace
} // namespace korvent::cli
