#include "calc/lost_formwork_design.h"
#include "calc/lost_formwork_slab.h"
#include "calc/maximum_load.h"
#include "calc/single_case.h"
#include "calc/single_case_slab.h"
#include "pdf_reader.h"
#include "print/report_pdf.h"
#include "reports/lost_formwork_report.h"
#include "reports/maximum_load_report.h"
#include "reports/picture_fixtures.h"
#include "reports/picture_folder.h"
#include "reports/single_case_report.h"

#include <QPrinter>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace korvent::print {
namespace {

namespace fs = std::filesystem;
using testing::commandOutput;
using testing::pdfPages;
using testing::readFile;
using testing::TemporaryFolder;
using testing::wordsOf;

const PageFooter kFooter{QStringLiteral("CASO PARTICULAR"), QStringLiteral("13/12/2026")};

void writeFile(const fs::path& file, const std::string& bytes) {
    testing::writeFile(file, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Three continuous spans of 3 m at R60, 120 mm: the single case with all its 7 pictures.
reports::Report threeSpans3mR60Report() {
    DesignState state;
    const calc::SingleCaseResult result =
        calc::calculateSingleCase(testing::deck08C25Fyk400(3, 1, 0, "3"), state);
    RecordedMessages messages;
    return reports::writeSingleCaseReport(state, result, messages);
}

reports::Report lostFormworkReport() {
    DesignState state;
    const calc::LostFormworkResult result =
        calc::calculateLostFormwork(testing::deck08C25H150TwoSpans3mR60Q3(), state);
    RecordedMessages messages;
    return reports::writeLostFormworkReport(state, result, messages);
}

reports::Report maximumLoadReport() {
    DesignState state;
    const calc::LostFormworkResult result =
        calc::calculateMaximumLoad(testing::deck08C25H150TwoSpans3mR60Bar10Aneg300(), state);
    RecordedMessages messages;
    return reports::writeMaximumLoadReport(state, result, messages);
}

// What is wrong with `pdf` as the PDF of `report` with `footer`, or nothing.
std::string reportFault(const fs::path& pdf, const reports::Report& report,
                        const PageFooter& footer) {
    return testing::reportPdfFault(pdf, report.text, footer.calculation.toStdString(),
                                   footer.date.toStdString(), footer.project.toStdString());
}

struct ReportCase {
    const char* name;
    reports::Report (*write)();
    const char* calculation;
};

class ReportPdf : public ::testing::TestWithParam<ReportCase> {};

// Every word of the report in order, and nothing else but the footers; A4 portrait; the program's
// typeface embedded.
TEST_P(ReportPdf, HoldsTheReportWordForWordOnA4WithItsFooters) {
    const reports::Report report = GetParam().write();
    const PageFooter footer{QString::fromUtf8(GetParam().calculation),
                            QStringLiteral("13/12/2026")};
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    RecordedMessages messages;
    ASSERT_TRUE(saveReportPdf(report, file, pictureFolder(), footer, messages));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});

    EXPECT_EQ(reportFault(file, report, footer), "");
    const std::size_t pages = pdfPages(file).size();
    EXPECT_GE(pages, 2u);

    EXPECT_EQ(testing::pdfInfo(file, "Page size"), "595 x 842 pts (A4)");
    EXPECT_EQ(testing::pdfInfo(file, "Page rot"), "0");
    EXPECT_EQ(testing::pdfInfo(file, "Pages"), std::to_string(pages));
    const std::vector<std::string> fonts = testing::pdfFonts(file);
    ASSERT_FALSE(fonts.empty());
    for (const std::string& font : fonts) {
        const std::vector<std::string> columns = wordsOf(font);
        ASSERT_EQ(columns.size(), 9u) << font;
        EXPECT_EQ(columns[0], "DejaVuSans");
        // The columns emb and uni: embedded, with the map of its glyphs to text.
        EXPECT_EQ(columns[4], "yes") << font;
        EXPECT_EQ(columns[6], "yes") << font;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportPdf,
    ::testing::Values(ReportCase{"SingleCase", threeSpans3mR60Report, kSingleCaseCalculation},
                      ReportCase{"LostFormwork", lostFormworkReport, kLostFormworkCalculation},
                      ReportCase{"MaximumLoad", maximumLoadReport, kMaximumLoadCalculation}),
    [](const ::testing::TestParamInfo<ReportCase>& p) { return std::string(p.param.name); });

// Points of the box pdftotext gives a word of DejaVu Sans: its ascent and descent (1901 and 483
// of its 2048 units an em) times the size of the type.
double dejaVuBoxPoints(double typePoints) {
    return typePoints * (1901.0 + 483.0) / 2048.0;
}

// The report's text is printed in the report window's 9 points, never reduced to make its widest
// line fit (the three-span single case was once shrunk to 6.8 points); only the footer, the last
// line of every page, is smaller.
TEST_P(ReportPdf, PrintsItsTextAtNinePoints) {
    const reports::Report report = GetParam().write();
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    writeFile(file, reportPdf(report, pictureFolder(), kFooter));
    const std::vector<testing::PdfWord> words = testing::pdfWords(file);
    ASSERT_FALSE(words.empty());
    std::map<int, double> footerTop;
    for (const testing::PdfWord& word : words) {
        footerTop[word.page] = std::max(footerTop[word.page], word.yMin);
    }
    std::size_t body = 0;
    for (const testing::PdfWord& word : words) {
        if (word.yMin < footerTop[word.page] - 1.0) {
            ++body;
            EXPECT_NEAR(word.yMax - word.yMin, dejaVuBoxPoints(9.0), 0.01)
                << word.text << " on page " << word.page;
        }
    }
    EXPECT_GT(body, 200u);
}

// The project of a design file follows the calculation; one too long for the line is shortened
// with "…" and leaves the date and the page number whole.
TEST(ReportPdf, FooterNamesTheProject) {
    const reports::Report report = lostFormworkReport();
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    const PageFooter footer{QStringLiteral("ENCOFRADO PERDIDO, CÁLCULO ARMADURAS"),
                            QStringLiteral("13/12/2026"), QStringLiteral("Nave Ebro · Ana Ruiz")};
    writeFile(file, reportPdf(report, pictureFolder(), footer));
    EXPECT_EQ(reportFault(file, report, footer), "");

    const PageFooter longer{footer.calculation, footer.date, QString(200, QLatin1Char('N'))};
    writeFile(file, reportPdf(report, pictureFolder(), longer));
    const std::vector<std::string> lines = testing::linesOf(pdfPages(file).front());
    const auto footerLine = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) {
        return l.find("VALDORA KORVENT") != std::string::npos;
    });
    ASSERT_NE(footerLine, lines.rend());
    EXPECT_TRUE(std::regex_match(
        *footerLine,
        std::regex("^ *VALDORA KORVENT · ENCOFRADO PERDIDO, CÁLCULO ARMADURAS · N+… {2,}"
                   "13/12/2026 · Página 1 de [0-9]+ *$")))
        << *footerLine;
}

// The seven pictures of the single case, each drawn once, whole, at its own size of 96 pixels an
// inch (a 640-pixel picture 169 mm wide) and drawn afresh for paper at 300 pixels an inch (2000
// pixels across those 169 mm), in the order of the report.
TEST(ReportPdf, EmbedsTheSevenPicturesOfThreeSpansAtR60WholeAndSharp) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    const reports::Report report = threeSpans3mR60Report();
    writeFile(file, reportPdf(report, pictureFolder(), kFooter));
    const std::vector<testing::PdfImage> images = testing::pdfImages(file);
    struct Drawn {
        const char* file;
        int width;
        int height;
    };
    // Pixels at 300 an inch of pictures of 640 × 280, 220, 250, 260, 200, 230 and 310 pixels at
    // 96 an inch (× 3.125, a part of a pixel counted whole).
    const std::vector<Drawn> drawn{
        {"i1.bmp", 2000, 875}, {"f1.bmp", 2000, 688}, {"i2.bmp", 2000, 782},  {"f2.bmp", 2000, 813},
        {"f3.bmp", 2000, 625}, {"f4.bmp", 2000, 719}, {"fire.bmp", 2000, 969}};
    ASSERT_EQ(report.pictures.size(), drawn.size());
    ASSERT_EQ(images.size(), drawn.size());
    int page = 1;
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].type, "image");
        EXPECT_EQ(report.pictures[i].fileName, drawn[i].file);
        EXPECT_EQ(images[i].width, drawn[i].width) << drawn[i].file;
        EXPECT_EQ(images[i].height, drawn[i].height) << drawn[i].file;
        EXPECT_GE(images[i].page, page) << i;
        page = images[i].page;
        EXPECT_NEAR(images[i].xPpi, 300.0, 1.0) << i;
        EXPECT_NEAR(images[i].yPpi, 300.0, 1.0) << i;
        // Drawn from its own pixels, not as a JPEG of them.
        EXPECT_NE(images[i].encoding, "jpeg") << i;
    }
}

// A picture file that is not the program's own drawing of that name (here of another size) is
// printed as its own pixels, at 96 an inch.
TEST(ReportPdf, APictureOfTheFolderNotDrawnByTheProgramKeepsItsPixels) {
    const TemporaryFolder pictures;
    testing::writeFile(pictures.path() / "i1.bmp",
                       testing::bmpFile(testing::samplePicture(192, 96), testing::BmpKind::Rgb24));
    const reports::Report report{"ANTES\r\n\r\nDESPUÉS\r\n", {{7, "i1.bmp"}}};
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    writeFile(file, reportPdf(report, pictures.path(), kFooter));
    const std::vector<testing::PdfImage> images = testing::pdfImages(file);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 192);
    EXPECT_EQ(images[0].height, 96);
    EXPECT_NEAR(images[0].xPpi, 96.0, 1.0);
    EXPECT_EQ(reportFault(file, report, kFooter), "");
}

// A picture the folder lacks is left out and named; the text stays whole.
TEST(ReportPdf, AMissingPictureIsLeftOutAndTheTextStaysWhole) {
    const TemporaryFolder pictures;
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    const reports::Report report = threeSpans3mR60Report();
    std::vector<reports::LeftOutPicture> leftOut;
    writeFile(file, reportPdf(report, pictures.path(), kFooter, &leftOut));
    ASSERT_EQ(leftOut.size(), report.pictures.size());
    EXPECT_EQ(leftOut.front(), (reports::LeftOutPicture{pictures.path() / "i1.bmp",
                                                        reports::PictureProblem::Missing}));
    EXPECT_EQ(testing::pdfImages(file).size(), 0u);
    EXPECT_EQ(reportFault(file, report, kFooter), "");
}

// A save that fails leaves the old file as it was, and no temporary file beside it.
TEST(ReportPdf, AFailedSaveKeepsTheOldFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    writeFile(file, "old");
    ::chmod(file.c_str(), 0444);
    RecordedMessages messages;
    EXPECT_FALSE(saveReportPdf(threeSpans3mR60Report(), file, pictureFolder(), kFooter, messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": el fichero es de solo lectura."});
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// A picture taller than the page is drawn whole on one page, reduced to fit; the lines around
// it stay whole.
TEST(ReportPdf, APictureTallerThanThePageIsReducedToFitOnePage) {
    const TemporaryFolder pictures;
    testing::writeFile(
        pictures.path() / "alta.bmp",
        testing::bmpFile(testing::samplePicture(100, 4000), testing::BmpKind::Rgb24));
    const reports::Report report{"ANTES\r\n\r\nDESPUÉS\r\n", {{7, "alta.bmp"}}};
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    writeFile(file, reportPdf(report, pictures.path(), kFooter));
    const std::vector<testing::PdfImage> images = testing::pdfImages(file);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].height, 4000);
    // Drawn within the 257 mm of the page's printed height: more than 395 pixels an inch.
    EXPECT_GT(images[0].yPpi, 395.0);
    EXPECT_EQ(reportFault(file, report, kFooter), "");
}

// A line too long for the page is wrapped at its words, never cut nor reduced: its continuation
// lines stand 18 points (twice the 9-point type) right of its first word, and the next line
// starts at the margin again.
TEST(ReportPdf, ALineTooLongForThePageWrapsWholeWithAHangingIndent) {
    std::string line = "  ";
    for (int i = 1; i <= 60; ++i) {
        line += "palabra" + std::to_string(i) + "\t";
    }
    const reports::Report report{"CORTA\r\n" + line + "\r\nFIN\r\n", {}};
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "informe.pdf";
    writeFile(file, reportPdf(report, pictureFolder(), kFooter));
    EXPECT_EQ(reportFault(file, report, kFooter), "");

    const std::vector<testing::PdfWord> words = testing::pdfWords(file);
    const auto named = [&](const std::string& text) {
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&](const testing::PdfWord& w) { return w.text == text; });
        EXPECT_NE(found, words.end()) << text;
        return found == words.end() ? testing::PdfWord{} : *found;
    };
    const testing::PdfWord corta = named("CORTA");
    const testing::PdfWord first = named("palabra1");
    const testing::PdfWord last = named("palabra60");
    EXPECT_GT(first.xMin, corta.xMin);                       // its two leading blanks
    EXPECT_GT(last.yMin, first.yMin + dejaVuBoxPoints(9.0)); // two lines or more below
    std::size_t continuations = 0;
    for (const testing::PdfWord& word : words) {
        if (word.text.starts_with("palabra") && word.yMin > first.yMin + 1.0) {
            EXPECT_GE(word.xMin, first.xMin + 18.0 - 0.01) << word.text;
            continuations += word.xMin < first.xMin + 18.0 + 0.01 ? 1 : 0;
        }
    }
    EXPECT_GE(continuations, 2u); // the first word of every continuation line
    EXPECT_NEAR(named("FIN").xMin, corta.xMin, 0.01);
    EXPECT_NEAR(last.yMax - last.yMin, dejaVuBoxPoints(9.0), 0.01);
}

// The same drawing goes to a printer: here one that prints into a PDF file.
TEST(ReportPdf, PrintsThroughAPrinter) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "impreso.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    printer.setPageLayout(a4Layout(QPageLayout::Portrait));
    const reports::Report report = threeSpans3mR60Report();
    ASSERT_TRUE(printReport(report, pictureFolder(), kFooter, printer));
    EXPECT_EQ(reportFault(file, report, kFooter), "");
    EXPECT_EQ(testing::pdfImages(file).size(), 7u);
}

} // namespace
} // namespace korvent::print
