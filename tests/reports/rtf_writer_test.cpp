#include "reports/rtf_writer.h"
#include "rtf_reader.h"
#include "text_compare.h"

#include <gtest/gtest.h>

namespace korvent::reports {
namespace {

// A4 on its side with 0.75 inch margins (1080 twips), ten inches of text; tab stops every 1200
// twips, the report window's 80 pixels at 15 twips per pixel, up to ten inches.
const std::string kStart =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082\\deftab1200\\uc1"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "\\paperw16838\\paperh11906\\margl1080\\margr1080\\margt1080\\margb1080\\landscape"
    "\\viewkind4\\pard\\plain\\tx1200\\tx2400\\tx3600\\tx4800\\tx6000"
    "\\tx7200\\tx8400\\tx9600\\tx10800\\tx12000\\tx13200\\tx14400\\f0\\fs20 ";

struct EscapeCase {
    const char* name;
    std::string text;
    std::string body;
};

class RtfEscapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RtfEscapes, WriteTheBodyOfTheDocument) {
    EXPECT_TRUE(
        testing::SameText(rtfDocument(GetParam().text, {}), kStart + GetParam().body + "}"));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RtfEscapes,
    ::testing::Values(EscapeCase{"Plain", "L = 3 m", "L = 3 m"},
                      EscapeCase{"BackslashAndBraces", "c:\\{x}", "c:\\\\\\{x\\}"},
                      EscapeCase{"Tab", "Ap =\t1189", "Ap =\\tab 1189"},
                      EscapeCase{"TabBeforeBlank", "\t   Coef.", "\\tab    Coef."},
                      EscapeCase{"LineBreaks", "a\r\nb\r\n\r\nc", "a\\par\r\nb\\par\r\n\\par\r\nc"},
                      EscapeCase{"LoneCrAndLf", "a\rb\nc", "a\\par\r\nb\\par\r\nc"},
                      EscapeCase{"Accents", "Límite elástico HORMIGÓN",
                                 "L\\u237?mite el\\u225?stico HORMIG\\u211?N"},
                      EscapeCase{"Units", "mm² m³ ºC kN·m/m",
                                 "mm\\u178? m\\u179? \\u186?C kN\\u183?m/m"},
                      EscapeCase{"GraveAndPhi", "L/180 ò 20 mm φ", "L/180 \\u242? 20 mm \\u966?"},
                      EscapeCase{"AboveSigned16Bits", "\xEF\xBC\x8C€", "\\u-244?\\u8364?"},
                      EscapeCase{"Surrogates", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
                      EscapeCase{"MalformedBytes",
                                 "a\xFF"
                                 "b\xC3",
                                 "a\\u-3?b\\u-3?"},
                      EscapeCase{"ControlCharacter", "a\x01z\x7F", "a\\'01z\\'7f"}),
    [](const ::testing::TestParamInfo<EscapeCase>& p) { return std::string(p.param.name); });

RtfPicture picture(std::size_t offset, std::uint8_t marker) {
    return RtfPicture{offset, 2, 3, {0x89, marker}};
}

TEST(RtfDocument, EmbedsPicturesAtTheirOffsets) {
    const std::string document =
        rtfDocument("ab\r\nc", {picture(3, 0x03), picture(0, 0x00), picture(3, 0x33),
                                picture(9, 0x09), picture(1, 0x01)});
    const std::string pict = "{\\pict\\pngblip\\picw2\\pich3\\picwgoal30\\pichgoal45\r\n89";
    EXPECT_TRUE(testing::SameText(document, kStart + pict + "00}a" + pict + "01}b\\par\r\n" + pict +
                                                "03}" + pict + "33}c" + pict + "09}}"));
}

TEST(RtfDocument, BreaksLongPictureDataIntoLines) {
    const RtfPicture large{0, 1, 1, std::vector<std::uint8_t>(65, 0xAB)};
    std::string hex;
    for (int i = 0; i < 64; ++i) {
        hex += "ab";
    }
    EXPECT_TRUE(testing::SameText(
        rtfDocument("", {large}),
        kStart + "{\\pict\\pngblip\\picw1\\pich1\\picwgoal15\\pichgoal15\r\n" + hex + "\r\nab}}"));
}

TEST(RtfDocument, ReadsBackAsTheSameTextAndPictures) {
    const std::string text = "FORJADO\r\n\r\n Límite elástico: fyap = 280 N/mm²\r\n\t{Ap} = "
                             "1189,44 mm²/m\t( L/180 ò 20 mm ) φ ºC kN·m/m \\ fin";
    const std::string document =
        rtfDocument(text, {picture(9, 0x10), picture(20, 0x20), picture(200, 0x30)});
    const testing::RtfRead read = testing::readRtf(document);
    EXPECT_TRUE(read.balanced);
    EXPECT_TRUE(testing::SameText(read.text, text));
    ASSERT_EQ(read.pictures.size(), 3u);
    EXPECT_EQ(read.pictures[0].offset, 9u);
    EXPECT_EQ(read.pictures[1].offset, 20u);
    EXPECT_EQ(read.pictures[2].offset, 104u); // past the end: at the end
    EXPECT_EQ(read.pictures[1].keywords, "\\pict\\pngblip\\picw2\\pich3\\picwgoal30\\pichgoal45");
    EXPECT_EQ(read.pictures[1].data, (std::vector<std::uint8_t>{0x89, 0x20}));
}

// A word processor puts each tab of a report where the report window does: every paragraph has
// tab stops every 80 pixels of the window, 80 · 15 = 1200 twips, from 1200 to 14400 twips
// (ten inches), and the default stops go on at the same distance.
TEST(RtfDocument, ParagraphsHaveTheTabStopsOfTheReportWindow) {
    const std::vector<int> stops{1200, 2400, 3600,  4800,  6000,  7200,
                                 8400, 9600, 10800, 12000, 13200, 14400};
    const testing::RtfRead read = testing::readRtf(rtfDocument(
        "        Momento Positivo\r\n\tCapacidad\r\n\r\n\t\t              Armadura", {}));
    EXPECT_EQ(read.defaultTab, 1200);
    EXPECT_EQ(read.paragraphTabStops, std::vector<std::vector<int>>(4, stops));
}

} // namespace
} // namespace korvent::reports
