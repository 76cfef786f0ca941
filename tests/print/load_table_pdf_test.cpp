#include "calc/load_table_display.h"
#include "pdf_reader.h"
#include "print/load_table_pdf.h"
#include "reports/picture_fixtures.h"
#include "reports/picture_folder.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sys/stat.h>

namespace korvent::print {
namespace {

namespace fs = std::filesystem;
using testing::commandOutput;
using testing::linesOf;
using testing::pdfPages;
using testing::shellQuoted;
using testing::TemporaryFolder;
using testing::wordsOf;

const PageFooter kFooter{QStringLiteral("TABLA DE SOBRECARGAS"), QStringLiteral("13/12/2026")};

// A 0.8 mm sheet of 280 N/mm², C25, fyk 500, three spans and R90: cells of every kind (depths
// 120 and 130 mm red, propped cells from 2.6 m, blank cells at the long spans) and two values
// in each positive-reinforcement cell.
calc::LoadTableResult threeSpansR90() {
    calc::LoadTableForm form;
    form.cboEspesorXapa = 0;
    form.cboFyap = 1;
    form.cboFck = 0;
    form.optTriple = true;
    form.cboFoc = 2;
    form.cboFyk = 1;
    DesignState state;
    return calc::calculateLoadTable(form, state);
}

// Whether `words` holds `part` word after word.
bool holdsInOrder(const std::vector<std::string>& words, const std::vector<std::string>& part) {
    return std::search(words.begin(), words.end(), part.begin(), part.end()) != words.end();
}

// Whether one line of `page` holds the words of `text` one after the other.
bool lineHolds(const std::string& page, const std::string& text) {
    const std::vector<std::string> part = wordsOf(text);
    for (const std::string& line : linesOf(page)) {
        if (holdsInOrder(wordsOf(line), part)) {
            return true;
        }
    }
    return false;
}

// A line of `pdftotext -layout` that holds `texts` one after the other: blanks between them; the
// blanks inside one of them pdftotext may narrow to nothing.
std::regex rowPattern(const std::vector<std::string>& texts) {
    std::string pattern = "(^|\\n)[^\\n]* ";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            pattern += " +";
        }
        const std::vector<std::string> words = wordsOf(texts[i]);
        for (std::size_t w = 0; w < words.size(); ++w) {
            pattern += (w > 0 ? " *" : "") +
                       std::regex_replace(words[w], std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
        }
    }
    return std::regex(pattern + " *(\\n|$)");
}

std::string pageSize(const fs::path& pdf, int page) {
    const std::string prefix =
        "Page" + std::string(page < 10 ? "    " : "   ") + std::to_string(page) + " size: ";
    for (const std::string& line :
         linesOf(commandOutput("pdfinfo -f 1 -l 9 " + shellQuoted(pdf.string())))) {
        if (line.starts_with(prefix)) {
            return line.substr(line.find_first_not_of(' ', prefix.size()));
        }
    }
    return {};
}

class LoadTablePdf : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<reports::LeftOutPicture> leftOut;
        RecordedMessages messages;
        ASSERT_TRUE(
            saveLoadTablesPdf(table, file, korvent::pictureFolder(), kFooter, messages, &leftOut));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{});
        EXPECT_EQ(leftOut, std::vector<reports::LeftOutPicture>{});
    }

    const calc::LoadTableResult table = threeSpansR90();
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.pdf";
};

TEST_F(LoadTablePdf, IsFourPagesOfA4Landscape) {
    EXPECT_EQ(testing::pdfInfo(file, "Pages"), "4");
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(pageSize(file, page), "842 x 595 pts (A4)") << page;
    }
    for (const std::string& font : testing::pdfFonts(file)) {
        EXPECT_NE(font.find("DejaVuSans"), std::string::npos) << font;
        // The columns emb and uni: embedded, with its Unicode map.
        EXPECT_TRUE(std::regex_search(font, std::regex(" yes +(yes|no) +yes "))) << font;
    }
}

// Each page, in the order of the forms, holds its table whole: the title, the caption, the
// headings, every row with its span and its cells in order, the parameters, the legend and the
// footer.
TEST_F(LoadTablePdf, EachPageHoldsItsTableWhole) {
    const std::vector<std::string> pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 4u);
    std::vector<std::string> parameterLines = linesOf(table.parameters);
    ASSERT_EQ(parameterLines.size(), 13u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::string& page = pages[p];
        const auto form = static_cast<calc::TableForm>(p);
        EXPECT_TRUE(lineHolds(page, calc::tableTitle(form)));
        EXPECT_TRUE(lineHolds(page, table.captions[p])) << table.captions[p];
        EXPECT_TRUE(lineHolds(page, "Altura total de losa H (mm)"));
        EXPECT_TRUE(lineHolds(page, "Luz L (m) 120 130 140 150 160 170 180"));
        for (std::size_t r = 0; r < calc::kTableRows; ++r) {
            std::vector<std::string> row{table.rowHeadings[r]};
            for (const calc::TableCell& cell : table.cells[r]) {
                if (!calc::cellText(cell, form).empty()) {
                    row.push_back(calc::cellText(cell, form));
                }
            }
            EXPECT_TRUE(std::regex_search(page, rowPattern(row))) << row[0];
        }
        for (const std::string& line : parameterLines) {
            EXPECT_TRUE(lineHolds(page, line)) << line;
        }
        EXPECT_TRUE(lineHolds(page, "Leyenda"));
        EXPECT_TRUE(lineHolds(page, "1 PUNTAL"));
        EXPECT_TRUE(lineHolds(page, "ISOLACIÓN INSUFICIENTE"));
        EXPECT_FALSE(lineHolds(page, "SIN SOLUCIÓN EN INCENDIO"));
        EXPECT_EQ(lineHolds(page, "Tramos Extremos/Tramo Central"),
                  form == calc::kPositiveForm || form == calc::kDiameterForm);
        const std::regex footer("VALDORA KORVENT · TABLA DE SOBRECARGAS +13/12/2026 · Página " +
                                std::to_string(p + 1) + " de 4 *\n*$");
        EXPECT_TRUE(std::regex_search(page, footer));
    }
    // The two values of a positive-reinforcement cell, as the form shows them.
    EXPECT_TRUE(lineHolds(pages[2], "2 367,59 / 244,4"));
    EXPECT_TRUE(std::regex_search(pages[3], std::regex("\n +2 +10 */ *8 ")));
}

// A word of `pdftotext -bbox` in points from the page's top left corner.
struct PlacedWord {
    std::string text;
    double left, top, right, bottom;
    double x() const { return (left + right) / 2.0; }
    double y() const { return (top + bottom) / 2.0; }
};

std::vector<std::vector<PlacedWord>> placedWords(const fs::path& pdf) {
    const std::string html = commandOutput("pdftotext -bbox " + shellQuoted(pdf.string()) + " -");
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<std::vector<PlacedWord>> pages;
    std::size_t start = 0;
    for (std::size_t at = html.find("<page", start); at != std::string::npos;
         at = html.find("<page", start)) {
        const std::size_t end = html.find("</page>", at);
        pages.emplace_back();
        const std::string page = html.substr(at, end - at);
        for (auto it = std::sregex_iterator(page.begin(), page.end(), word);
             it != std::sregex_iterator(); ++it) {
            pages.back().push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]),
                                    std::stod((*it)[3]), std::stod((*it)[4])});
        }
        start = end;
    }
    return pages;
}

// The cell colours as the forms show them, on every page, sampled from the pages drawn at 50
// pixels an inch beside the texts of the headings that place each cell.
TEST_F(LoadTablePdf, CellsHaveTheColoursOfTheForms) {
    constexpr double kDpi = 50.0;
    const fs::path prefix = folder.path() / "page";
    commandOutput("pdftoppm -r 50 -png " + shellQuoted(file.string()) + " " +
                  shellQuoted(prefix.string()));
    const std::vector<std::vector<PlacedWord>> pages = placedWords(file);
    ASSERT_EQ(pages.size(), 4u);
    const struct {
        std::size_t row, column;
        QColor colour;
    } samples[] = {
        {0, 0, QColor(255, 0, 0)},      // 2 m, 120 mm: insulation insufficient
        {15, 1, QColor(255, 0, 0)},     // 5 m, 130 mm
        {4, 2, QColor(255, 255, 0)},    // 2.8 m, 140 mm: one prop
        {3, 6, QColor(255, 255, 0)},    // 2.6 m, 180 mm
        {0, 2, QColor(255, 255, 255)},  // 2 m, 140 mm: normal
        {15, 6, QColor(255, 255, 255)}, // 5 m, 180 mm: blank
    };
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const QImage image(
            QString::fromStdString(prefix.string() + "-" + std::to_string(p + 1) + ".png"));
        ASSERT_FALSE(image.isNull());
        // The column headings stand on the line of "Luz"; the spans under "Luz", left of the
        // first column.
        const std::vector<PlacedWord>& words = pages[p];
        const auto luz = std::find_if(words.begin(), words.end(),
                                      [](const PlacedWord& w) { return w.text == "Luz"; });
        ASSERT_NE(luz, words.end());
        std::map<std::string, PlacedWord> columns;
        for (const PlacedWord& w : words) {
            if (std::abs(w.top - luz->top) < 2.0 && w.left > luz->right) {
                columns.emplace(w.text, w);
            }
        }
        ASSERT_EQ(columns.count("120") + columns.count("130"), 2u);
        std::vector<PlacedWord> rows;
        for (const std::string& heading : table.rowHeadings) {
            const auto found = std::find_if(words.begin(), words.end(), [&](const PlacedWord& w) {
                return w.text == heading && w.top > luz->bottom &&
                       (rows.empty() || w.top > rows.back().bottom) && w.right > luz->left &&
                       w.left < columns.at("120").left;
            });
            ASSERT_NE(found, words.end()) << heading;
            rows.push_back(*found);
        }
        const double columnWidth = columns.at("130").x() - columns.at("120").x();
        const double rowPitch = rows[1].y() - rows[0].y();
        for (const auto& sample : samples) {
            const PlacedWord& heading = columns.at(table.columnHeadings[sample.column]);
            // Above and right of the cell's centre, clear of its text and of its rules.
            const double x = heading.x() + 0.25 * columnWidth;
            const double y = rows[sample.row].y() - 0.33 * rowPitch;
            const QColor shown = image.pixelColor(static_cast<int>(x * kDpi / 72.0),
                                                  static_cast<int>(y * kDpi / 72.0));
            EXPECT_NEAR(shown.red(), sample.colour.red(), 8) << sample.row << "," << sample.column;
            EXPECT_NEAR(shown.green(), sample.colour.green(), 8)
                << sample.row << "," << sample.column;
            EXPECT_NEAR(shown.blue(), sample.colour.blue(), 8)
                << sample.row << "," << sample.column;
        }
    }
}

// The span sketch and the drawing of each table, from the picture folder.
TEST_F(LoadTablePdf, EachPageHasItsSketchAndDrawing) {
    std::map<int, int> picturesOnPage;
    for (const testing::PdfImage& image : testing::pdfImages(file)) {
        if (image.type == "image") {
            ++picturesOnPage[image.page];
        }
    }
    EXPECT_EQ(picturesOnPage, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
}

// A picture the folder lacks is left out and named; the tables stay whole.
TEST(LoadTablePdfPictures, AMissingPictureIsLeftOutAndTheTablesStayWhole) {
    const TemporaryFolder pictures;
    const TemporaryFolder folder;
    const calc::LoadTableResult table = threeSpansR90();
    std::vector<reports::LeftOutPicture> leftOut;
    RecordedMessages messages;
    const fs::path file = folder.path() / "tablas.pdf";
    ASSERT_TRUE(saveLoadTablesPdf(table, file, pictures.path(), kFooter, messages, &leftOut));
    const auto missing = [&](const char* name) {
        return reports::LeftOutPicture{pictures.path() / name, reports::PictureProblem::Missing};
    };
    EXPECT_EQ(leftOut,
              (std::vector<reports::LeftOutPicture>{missing("3TRAMS.bmp"), missing("Aneg50.bmp"),
                                                    missing("Apos50.bmp"), missing("50.bmp")}));
    const std::vector<std::string> pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(std::regex_search(pages[3], std::regex("\n +2 +10 */ *8 ")));
}

// The save of the reports: a file that cannot be written keeps its bytes and the user is told.
TEST(LoadTablePdfSaving, AReadOnlyFileIsKeptAndTheReasonShown) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.pdf";
    testing::writeFile(file, std::vector<std::uint8_t>{'o', 'l', 'd'});
    ::chmod(file.c_str(), 0444);
    RecordedMessages messages;
    EXPECT_FALSE(
        saveLoadTablesPdf(threeSpansR90(), file, korvent::pictureFolder(), kFooter, messages));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No se ha podido guardar el informe en \"" + file.string() +
                                       "\": el fichero es de solo lectura."});
    EXPECT_EQ(testing::readFile(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace korvent::print
