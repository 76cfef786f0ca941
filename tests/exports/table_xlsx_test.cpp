/*
 * Tests tableXlsx by writing its bytes to a temporary file and reading them back with readXlsx.
 * The checks cover sheet names and titles, parameter lines, the merged depth heading, every cell's
 * value and fill, the legend, column widths and number formats. expectCell is the central check:
 * it turns a form's text such as "12,3" into the number a spreadsheet should hold, then compares
 * the cell's type and value. fillOf gives the ARGB fill expected for each cell state. reference
 * builds cell names from a zero-based column and a one-based row, and the sheets follow the calc
 * form indices, with the checks on the fifth sheet.
 */
#include "exports/table_xlsx.h"
#include "reports/picture_fixtures.h"
#include "table_fixtures.h"
#include "xlsx_reader.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace korvent::exports {
namespace {

using testing::XlsxBook;
using testing::XlsxCell;
using testing::XlsxSheet;

// A form's text and the number cellNumber should read from it, or nullopt when the text is not one
// unsigned number with a decimal comma.
struct NumberCase {
    const char* text;
    std::optional<double> number;
};

class CellNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CellNumber, IsReadFromTheFormsText) {
    EXPECT_EQ(cellNumber(GetParam().text), GetParam().number) << GetParam().text;
}

// Either side of the comma may be empty but not both: "245," gives 245 and ",62" gives 0.62. Two
// values, a decimal point, a sign, a leading space or a word give no number.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellNumber,
    ::testing::Values(NumberCase{"12,3", 12.3}, NumberCase{"7", 7.0}, NumberCase{"178", 178.0},
                      NumberCase{"245,", 245.0}, NumberCase{",62", 0.62},
                      NumberCase{"139,95", 139.95}, NumberCase{"100", 100.0}, NumberCase{"0", 0.0},
                      NumberCase{"", std::nullopt}, NumberCase{",", std::nullopt},
                      NumberCase{"139,95 / 0", std::nullopt}, NumberCase{"8 / 8", std::nullopt},
                      NumberCase{"1,2,3", std::nullopt}, NumberCase{"139.95", std::nullopt},
                      NumberCase{"-1", std::nullopt}, NumberCase{"FLEXIÓN", std::nullopt},
                      NumberCase{" 7", std::nullopt}));

// Indexed like the form constants, with index 4 for the sheet of governing checks.
const std::array<std::string, 5> kSheetNames{"SOBRECARGAS", "NEGATIVOS", "POSITIVOS", "DIÁMETROS",
                                             "CRITERIO"};
const std::array<std::string, 5> kTitles{
    "TABLA DE SOBRECARGAS, Qmáx (kN/m²)", "ARMADURA DE NEGATIVOS (mm²/m)",
    "ARMADURA DE POSITIVOS (mm²/m)", "DIÁMETRO DEL REDONDO DE LA ARMADURA DE POSITIVOS (mm/onda)",
    "CRITERIO QUE LIMITA Qmáx"};

// Fills as the XLSX writes them, FFRRGGBB: &H0000FFFF yellow, &H000000FF red, &H00D3D3D3 grey.
const std::string kYellow = "FFFFFF00";
const std::string kRed = "FFFF0000";
const std::string kGrey = "FFD3D3D3";

// Normal cells and any other state have no fill, which the reader gives as "".
std::string fillOf(calc::CellState state) {
    switch (state) {
    case calc::CellState::OneProp:
        return kYellow;
    case calc::CellState::Insulation:
        return kRed;
    case calc::CellState::NoSolution:
        return kGrey;
    default:
        return "";
    }
}

// Single letters only, which is enough for columns A to H: reference(1, 12) is "B12".
std::string reference(std::size_t column, std::size_t row) {
    return std::string(1, static_cast<char>('A' + column)) + std::to_string(row);
}

// Goes through a real file because readXlsx opens the package with the unzip command.
XlsxBook written(const calc::LoadTableResult& result, const testing::TemporaryFolder& folder) {
    const std::filesystem::path file = folder.path() / "tablas.xlsx";
    const std::string bytes = tableXlsx(result);
    testing::writeFile(file, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return testing::readXlsx(file);
}

// A number written with a decimal point, read to the nearest double; NaN for other text. The
// writer may give more digits than the text ("9.029999999999999" for 9.03), which read to the
// same double.
double decimal(const std::string& text) {
    // NaN never compares equal, so a value that is not a plain number fails the comparison below,
    // even against another NaN.
    double value = std::nan("");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A partial parse, with characters left after the number, also gives NaN.
    return error == std::errc{} && end == text.data() + text.size() ? value : std::nan("");
}

// Asserts that `ref` holds `text` as a spreadsheet holds it: a number written with a point when
// the text is one number ("12,3" as 12.3, "245," as 245, ",62" as 0.62), else the text itself; an
// empty text is a cell with a style but no value.
void expectCell(const XlsxSheet& sheet, const std::string& ref, const std::string& text) {
    const auto found = sheet.cells.find(ref);
    ASSERT_NE(found, sheet.cells.end()) << sheet.name << " " << ref;
    const XlsxCell& cell = found->second;
    std::smatch number;
    // The cell must still exist, as asserted above, with a style but no type and no value.
    if (text.empty()) {
        EXPECT_EQ(cell.type, "") << sheet.name << " " << ref;
        EXPECT_EQ(cell.value, "") << sheet.name << " " << ref;
    } else if (std::regex_match(text, number, std::regex("([0-9]*),?([0-9]*)"))) {
        std::string expected = number[1].str().empty() ? "0" : number[1].str();
        if (number[2].length() > 0) {
            expected += "." + number[2].str();
        }
        EXPECT_EQ(cell.type, "n") << sheet.name << " " << ref << " " << text;
        EXPECT_EQ(decimal(cell.value), decimal(expected)) << sheet.name << " " << ref;
    } else {
        // Any other text, such as "8 / 8" or "FLEXIÓN", must be a shared string with exactly that
        // text.
        EXPECT_EQ(cell.type, "s") << sheet.name << " " << ref;
        EXPECT_EQ(cell.value, text) << sheet.name << " " << ref;
    }
}

std::string textAt(const XlsxSheet& sheet, const std::string& ref) {
    const auto found = sheet.cells.find(ref);
    return found == sheet.cells.end() ? "<none>" : found->second.value;
}

const testing::XlsxStyle& styleAt(const XlsxBook& book, const XlsxSheet& sheet,
                                  const std::string& ref) {
    // The cell's style index points into cellXfs order. at() throws if the cell or its style is
    // missing.
    return book.styles.at(static_cast<std::size_t>(sheet.cells.at(ref).style));
}

// Rows of the sheets of deck1Fyap350Fck30ThreeSpansR90: the title on 1, seven parameter lines,
// an empty row, the depth heading on 10, the depths on 11, the spans on 12 to 27, an empty row,
// the legend from 29.
TEST(TableXlsx, SheetsHoldTheTitleParametersHeadingsEveryCellAndTheLegend) {
    const calc::LoadTableResult result = testing::deck1Fyap350Fck30ThreeSpansR90();
    const testing::TemporaryFolder folder;
    const XlsxBook book = written(result, folder);
    ASSERT_EQ(book.sheets.size(), 5u);
    for (std::size_t table = 0; table < 5; ++table) {
        const XlsxSheet& sheet = book.sheets[table];
        EXPECT_EQ(sheet.name, kSheetNames[table]);
        expectCell(sheet, "A1", kTitles[table]);
        EXPECT_TRUE(styleAt(book, sheet, "A1").bold);
        for (std::size_t line = 0; line < testing::kDeck1R90ParameterLines.size(); ++line) {
            expectCell(sheet, reference(0, 2 + line), testing::kDeck1R90ParameterLines[line]);
        }
        // The depth heading is merged across the seven depth columns, B to H.
        EXPECT_EQ(sheet.merged, std::vector<std::string>{"B10:H10"});
        expectCell(sheet, "B10", "Altura total de losa H (mm)");
        expectCell(sheet, "A11", "Luz L (m)");
        for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
            // Depth c is 120 + 10c: C11 holds 130 and H11 holds 180.
            expectCell(sheet, reference(c + 1, 11), std::to_string(120 + 10 * c));
        }
        for (std::size_t r = 0; r < calc::kTableRows; ++r) {
            expectCell(sheet, reference(0, 12 + r), testing::kSpanHeadings[r]);
            for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
                const calc::TableCell& cell = result.cells[r][c];
                const std::string ref = reference(c + 1, 12 + r);
                // exportedText gives the text each sheet shows, and every sheet, the checks sheet
                // included, takes its fill from the cell's state.
                expectCell(sheet, ref, testing::exportedText(cell, table));
                EXPECT_EQ(styleAt(book, sheet, ref).fill, fillOf(cell.state))
                    << sheet.name << " " << ref;
            }
        }
        // This table has no cell without a fire solution, so there is no grey legend line. Row 32
        // is either the two-value line or nothing, and A32 is never written.
        EXPECT_EQ(textAt(sheet, "A29"), "Leyenda");
        EXPECT_EQ(styleAt(book, sheet, "A30").fill, kYellow);
        EXPECT_EQ(textAt(sheet, "B30"), "1 PUNTAL");
        EXPECT_EQ(styleAt(book, sheet, "A31").fill, kRed);
        EXPECT_EQ(textAt(sheet, "B31"), "ISOLACIÓN INSUFICIENTE");
        const bool twoValues = table == calc::kPositiveForm || table == calc::kDiameterForm;
        // The checks' sheet has the legend of the load table.
        EXPECT_EQ(textAt(sheet, "B32"), twoValues ? "Tramos Extremos/Tramo Central" : "<none>");
        EXPECT_EQ(textAt(sheet, "A32"), "<none>");
    }
}

TEST(TableXlsx, TheTableHasRedYellowAndPlainCells) {
    // The figures above are only a check of the colours when the table has all three.
    const calc::LoadTableResult result = testing::deck1Fyap350Fck30ThreeSpansR90();
    std::set<calc::CellState> states;
    for (const auto& row : result.cells) {
        for (const calc::TableCell& cell : row) {
            states.insert(cell.state);
        }
    }
    EXPECT_TRUE(states.contains(calc::CellState::Normal));
    EXPECT_TRUE(states.contains(calc::CellState::OneProp));
    EXPECT_TRUE(states.contains(calc::CellState::Insulation));
}

// Columns as wide as their widest text in characters of the default type, with a small margin:
// "Luz L (m)" for the spans, "139,95 / 139.95" (15 characters) on the positive table, "24,19"
// (5 characters) on the load table.
TEST(TableXlsx, ColumnsFitTheirTexts) {
    const testing::TemporaryFolder folder;
    const XlsxBook book = written(testing::deck1Fyap350Fck30ThreeSpansR90(), folder);
    ASSERT_EQ(book.sheets.size(), 5u);
    for (const XlsxSheet& sheet : book.sheets) {
        // Column 1 is A, the spans column. "Luz L (m)" has 9 characters, so a width from 10 to 12
        // allows for the margin.
        EXPECT_GE(sheet.widths.at(1), 10.0) << sheet.name;
        EXPECT_LE(sheet.widths.at(1), 12.0) << sheet.name;
    }
    const XlsxSheet& positive = book.sheets[calc::kPositiveForm];
    // Columns 2 to 8 are B to H, the seven depths.
    for (int c = 2; c <= 8; ++c) {
        EXPECT_GE(positive.widths.at(c), 16.0) << c;
        EXPECT_LE(positive.widths.at(c), 18.0) << c;
    }
    const XlsxSheet& load = book.sheets[calc::kLoadForm];
    for (int c = 2; c <= 8; ++c) {
        EXPECT_GE(load.widths.at(c), 6.0) << c;
        EXPECT_LE(load.widths.at(c), 8.0) << c;
    }
    // "CORTANTE" (8 characters) on the checks' sheet.
    const XlsxSheet& checks = book.sheets[4];
    for (int c = 2; c <= 8; ++c) {
        EXPECT_GE(checks.widths.at(c), 9.0) << c;
        EXPECT_LE(checks.widths.at(c), 11.0) << c;
    }
}

// The hand-made table: parameter lines on 2 to 4, the depths on 7, the spans from 8, the legend
// from 25.
TEST(TableXlsx, NumbersKeepTheFormsLookAndTheLegendFollowsTheCells) {
    // The parameter text loses its empty lines and leaves three lines, so every later row is four
    // lower than on the deck table. Span 2 is on row 8, span 2,4 on row 10 and span 2,6 on row 11,
    // and the blank rows 5 and 24 come before the heading and the legend.
    const testing::TemporaryFolder folder;
    const XlsxBook book = written(testing::handMadeTable(), folder);
    ASSERT_EQ(book.sheets.size(), 5u);
    const XlsxSheet& load = book.sheets[calc::kLoadForm];
    const XlsxSheet& positive = book.sheets[calc::kPositiveForm];
    const XlsxSheet& diameter = book.sheets[calc::kDiameterForm];

    // A parameter line with a semicolon and quotes is stored as text, unchanged.
    expectCell(positive, "A4", "nota \"a; b\"");
    expectCell(load, "B8", "12,3");
    // "12,3" keeps the general format. "245," gets "#.#" and ",62" gets "#.##", so the numbers are
    // shown as the form writes them.
    EXPECT_EQ(styleAt(book, load, "B8").numberFormat, "");
    expectCell(positive, "B8", "245,");
    EXPECT_EQ(styleAt(book, positive, "B8").numberFormat, "#.#");
    expectCell(positive, "C8", ",62");
    EXPECT_EQ(styleAt(book, positive, "C8").numberFormat, "#.##");
    EXPECT_EQ(styleAt(book, positive, "C8").fill, kYellow);
    // Two values in one cell stay text on the positive sheet.
    expectCell(positive, "B10", "245,61 / 180,3");
    expectCell(diameter, "H11", "100");
    expectCell(load, "B9", "");
    EXPECT_EQ(styleAt(book, load, "B9").fill, kRed);
    expectCell(load, "C9", "");
    EXPECT_EQ(styleAt(book, load, "C9").fill, kGrey);
    // Span headings are bold and the values are not.
    EXPECT_EQ(styleAt(book, load, "A8").bold, true);
    EXPECT_EQ(styleAt(book, load, "B8").bold, false);

    for (const XlsxSheet* sheet : {&load, &positive}) {
        EXPECT_EQ(textAt(*sheet, "A25"), "Leyenda");
        EXPECT_EQ(styleAt(book, *sheet, "A26").fill, kYellow);
        EXPECT_EQ(textAt(*sheet, "B26"), "1 PUNTAL");
        EXPECT_EQ(styleAt(book, *sheet, "A27").fill, kRed);
        EXPECT_EQ(textAt(*sheet, "B27"), "ISOLACIÓN INSUFICIENTE");
        EXPECT_EQ(styleAt(book, *sheet, "A28").fill, kGrey);
        EXPECT_EQ(textAt(*sheet, "B28"), "SIN SOLUCIÓN EN INCENDIO");
    }
    // handMadeTable sets threeSpanLegend, so the two-value line on row 29 follows the grey line,
    // and only on the positive sheet.
    EXPECT_EQ(textAt(load, "B29"), "<none>");
    EXPECT_EQ(textAt(positive, "B29"), "Tramos Extremos/Tramo Central");
}

// A check on a red cell is hidden: B9 stays empty although its cell carries Bending. A normal
// cell's check has no fill, while a propped cell's check keeps the yellow fill.
TEST(TableXlsx, TheChecksSheetNamesTheCheckOnTheCellsColour) {
    const testing::TemporaryFolder folder;
    const XlsxBook book = written(testing::handMadeTable(), folder);
    ASSERT_EQ(book.sheets.size(), 5u);
    const XlsxSheet& checks = book.sheets[4];
    EXPECT_EQ(checks.name, "CRITERIO");
    expectCell(checks, "A1", "CRITERIO QUE LIMITA Qmáx");
    expectCell(checks, "B8", "FLEXIÓN");
    EXPECT_EQ(styleAt(book, checks, "B8").fill, "");
    expectCell(checks, "C8", "FLECHA");
    EXPECT_EQ(styleAt(book, checks, "C8").fill, kYellow);
    expectCell(checks, "B9", "");
    EXPECT_EQ(styleAt(book, checks, "B9").fill, kRed);
    expectCell(checks, "C9", "");
    EXPECT_EQ(styleAt(book, checks, "C9").fill, kGrey);
    expectCell(checks, "B10", "RASANTE");
    expectCell(checks, "H11", "CORTANTE");
    // D8 has no data in the table but is still written, as an empty styled cell.
    expectCell(checks, "D8", "");
    EXPECT_EQ(textAt(checks, "B28"), "SIN SOLUCIÓN EN INCENDIO");
    // The checks sheet carries the load sheet's legend, so it has no two-value line.
    EXPECT_EQ(textAt(checks, "B29"), "<none>");
}

} // namespace
} // namespace korvent::exports
