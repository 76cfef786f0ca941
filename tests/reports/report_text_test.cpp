#include "reports/report_text.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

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

TEST(ReportText, DeflectionRatioIsPlainNumberText) {
    EXPECT_EQ(deflectionRatioText(400.0f), "400");
    EXPECT_EQ(deflectionRatioText(437.5f), "437,5");
}

TEST(ReportText, CaptionMissingFromTheFormIsEmpty) {
    const std::map<std::string, std::string> captions{{"lblG", "2,77"}};
    EXPECT_EQ(captionOf(captions, "lblG"), "2,77");
    EXPECT_EQ(captionOf(captions, "lblVolum"), "");
}

TEST(ReportText, BarDiameterIsChosenForTheArea) {
    RecordedMessages messages;
    EXPECT_EQ(barDiameterText(0.0, messages), "0");
    EXPECT_EQ(barDiameterText(144.88, messages), "8");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(barDiameterText(1.0e6, messages), "100");
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"El redondo necesario es mayor de diámetro 32 mm"});
}

} // namespace
} // namespace korvent::reports
