#include "reports/report_text.h"

#include <gtest/gtest.h>

namespace korvent::reports {
namespace {

TEST(ReportText, LengthCountsCharactersAndLineBreaksAsTwo) {
    ReportText r;
    r.line("PARÁMETROS");
    EXPECT_EQ(r.length(), 12u);
    r.emptyLines(2);
    EXPECT_EQ(r.length(), 16u);
    r.append("\tmm²");
    EXPECT_EQ(r.length(), 20u);
    EXPECT_EQ(r.text(), "PARÁMETROS\r\n\r\n\r\n\tmm²");
}

TEST(ReportText, EmptyFieldsPrintNothing) {
    EXPECT_EQ(fieldFormat2(Slot<double>{}), "");
    EXPECT_EQ(fieldFormat2(Slot<double>{0.0}), ",");
    EXPECT_EQ(fieldFormat2(Slot<double>{225.185}), "225,19");
    EXPECT_EQ(fieldFormat2(Slot<float>{240.0f}), "240,");
    Slot<double> written;
    written.setText("240,");
    EXPECT_EQ(fieldFormat2(written), "240,");
    EXPECT_EQ(fieldNumberText(Slot<double>{}), "");
    EXPECT_EQ(fieldNumberText(Slot<double>{127.99999999999999}), "128");
    EXPECT_EQ(fieldNumberText(Slot<double>{0.0584}), "0,0584");
}

TEST(ReportText, IntegerPartRoundsDown) {
    EXPECT_EQ(integerPart(683973.86), "683973");
    EXPECT_EQ(integerPart(20333.333333), "20333");
    EXPECT_EQ(integerPart(-0.5), "-1");
}

TEST(ReportText, FireFactorIsWrittenAfterAZero) {
    EXPECT_EQ(fireFactorText(Slot<double>{0.4544}), "0,45");
    EXPECT_EQ(fireFactorText(Slot<double>{0.555}), "0,56");
    EXPECT_EQ(fireFactorText(Slot<double>{}), "0");
}

} // namespace
} // namespace korvent::reports
