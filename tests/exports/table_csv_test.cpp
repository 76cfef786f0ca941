#include "csv_reader.h"
#include "exports/table_csv.h"
#include "table_fixtures.h"
#include "text_compare.h"

#include <gtest/gtest.h>

namespace korvent::exports {
namespace {

using testing::CsvRecord;

const std::string kByteOrderMark = "\xEF\xBB\xBF";

const std::array<std::string, 5> kTitles{
    "TABLA DE SOBRECARGAS, Qmáx (kN/m²)", "ARMADURA DE NEGATIVOS (mm²/m)",
    "ARMADURA DE POSITIVOS (mm²/m)", "DIÁMETRO DEL REDONDO DE LA ARMADURA DE POSITIVOS (mm/onda)",
    "CRITERIO QUE LIMITA Qmáx"};

TEST(TableCsv, BeginsWithTheByteOrderMarkTheTitleAndTheParameters) {
    const std::string csv = tableCsv(testing::deck1Fyap350Fck30ThreeSpansR90());
    const std::string expected = kByteOrderMark + "TABLA DE SOBRECARGAS, Qmáx (kN/m²)\r\n"
                                                  "PARÁMETROS DE LOSA:\r\n"
                                                  "t= 1, mm\r\n"
                                                  "fyap= 350 N/mm²\r\n"
                                                  "fck = 30 N/mm²\r\n"
                                                  "Tramos = 3\r\n"
                                                  "R90 min\t   u3 = 50 mm\r\n"
                                                  "fyk =500 N/mm²\r\n"
                                                  "\r\n"
                                                  ";Altura total de losa H (mm)\r\n"
                                                  "Luz L (m);120;130;140;150;160;170;180\r\n"
                                                  "2;;;17,1;18,85;20,61;22,39;24,19\r\n";
    EXPECT_TRUE(testing::SameText(csv.substr(0, expected.size()), expected));
}

// The legend's texts, as the forms show them, of sheet `sheet` of `result`.
std::vector<std::string> legendLines(const calc::LoadTableResult& result, std::size_t sheet) {
    std::vector<std::string> lines{"1 PUNTAL", "ISOLACIÓN INSUFICIENTE"};
    for (const auto& row : result.cells) {
        for (const calc::TableCell& cell : row) {
            if (cell.state == calc::CellState::NoSolution && lines.size() == 2) {
                lines.emplace_back("SIN SOLUCIÓN EN INCENDIO");
            }
        }
    }
    if (result.threeSpanLegend && (sheet == 2 || sheet == 3)) {
        lines.emplace_back("Tramos Extremos/Tramo Central");
    }
    return lines;
}

// The state of a cell as the states' grid writes it: the legend's text of its colour.
std::string stateText(calc::CellState state) {
    switch (state) {
    case calc::CellState::OneProp:
        return "1 PUNTAL";
    case calc::CellState::Insulation:
        return "ISOLACIÓN INSUFICIENTE";
    case calc::CellState::NoSolution:
        return "SIN SOLUCIÓN EN INCENDIO";
    case calc::CellState::Normal:
    case calc::CellState::Blank:
        break;
    }
    return "";
}

// Every table read back by a CSV reader: title, parameter lines, headings, every cell text as
// the forms show it and the legend, the tables and then the governing checks one after another
// with an empty line between them, and last the cells' states.
TEST(TableCsv, ReadBackHoldsEveryTableWhole) {
    const calc::LoadTableResult result = testing::deck1Fyap350Fck30ThreeSpansR90();
    const std::string csv = tableCsv(result);
    ASSERT_EQ(csv.rfind(kByteOrderMark, 0), 0u);
    const std::vector<CsvRecord> records =
        testing::readCsv(std::string_view(csv).substr(kByteOrderMark.size()), ';');

    std::vector<CsvRecord> expected;
    for (std::size_t table = 0; table < kTitles.size(); ++table) {
        if (table > 0) {
            expected.push_back({""});
        }
        expected.push_back({kTitles[table]});
        for (const std::string& line : testing::kDeck1R90ParameterLines) {
            expected.push_back({line});
        }
        expected.push_back({""});
        expected.push_back({"", "Altura total de losa H (mm)"});
        expected.push_back({"Luz L (m)", "120", "130", "140", "150", "160", "170", "180"});
        for (std::size_t r = 0; r < calc::kTableRows; ++r) {
            CsvRecord row{testing::kSpanHeadings[r]};
            for (const calc::TableCell& cell : result.cells[r]) {
                row.push_back(testing::exportedText(cell, table));
            }
            expected.push_back(row);
        }
        expected.push_back({""});
        expected.push_back({"Leyenda"});
        for (const std::string& line : legendLines(result, table)) {
            expected.push_back({line});
        }
    }
    expected.push_back({""});
    expected.push_back({"ESTADO DE LAS CELDAS"});
    for (const std::string& line : testing::kDeck1R90ParameterLines) {
        expected.push_back({line});
    }
    expected.push_back({""});
    expected.push_back({"", "Altura total de losa H (mm)"});
    expected.push_back({"Luz L (m)", "120", "130", "140", "150", "160", "170", "180"});
    for (std::size_t r = 0; r < calc::kTableRows; ++r) {
        CsvRecord row{testing::kSpanHeadings[r]};
        for (const calc::TableCell& cell : result.cells[r]) {
            row.push_back(stateText(cell.state));
        }
        expected.push_back(row);
    }
    EXPECT_EQ(records, expected);
}

TEST(TableCsv, FieldsWithSeparatorQuotesOrLineBreaksAreQuoted) {
    const std::string csv = tableCsv(testing::handMadeTable());
    EXPECT_NE(csv.find("\r\n\"nota \"\"a; b\"\"\"\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n2,6;;;;;;;\"a;b\"\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n2,6;;;;;;;\"\"\"x\"\"\"\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n2,6;;;;;;;\"l1\r\nl2\"\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n2,4;245,61 / 180,3;;;;;;\r\n"), std::string::npos);

    const std::vector<CsvRecord> records =
        testing::readCsv(std::string_view(csv).substr(kByteOrderMark.size()), ';');
    const auto has = [&](const CsvRecord& record) {
        return std::find(records.begin(), records.end(), record) != records.end();
    };
    EXPECT_TRUE(has({"nota \"a; b\""}));
    EXPECT_TRUE(has({"2,6", "", "", "", "", "", "", "a;b"}));
    EXPECT_TRUE(has({"2,6", "", "", "", "", "", "", "\"x\""}));
    EXPECT_TRUE(has({"2,6", "", "", "", "", "", "", "l1\r\nl2"}));
    EXPECT_TRUE(has({"2", "245,", ",62", "", "", "", "", ""}));
}

TEST(TableCsv, TheChecksNameTheGoverningCheckOfEachCellWithALoad) {
    const std::string csv = tableCsv(testing::handMadeTable());
    const std::string expected = "\r\n\r\nCRITERIO QUE LIMITA Qmáx\r\n"
                                 "PARÁMETROS DE LOSA:\r\n"
                                 "t= ,8 mm\r\n"
                                 "\"nota \"\"a; b\"\"\"\r\n"
                                 "\r\n"
                                 ";Altura total de losa H (mm)\r\n"
                                 "Luz L (m);120;130;140;150;160;170;180\r\n"
                                 "2;FLEXIÓN;FLECHA;;;;;\r\n"
                                 "2,2;;;;;;;\r\n"
                                 "2,4;RASANTE;;;;;;\r\n"
                                 "2,6;;;;;;;CORTANTE\r\n"
                                 "2,8;;;;;;;\r\n"
                                 "3;;;;;;;\r\n"
                                 "3,2;;;;;;;\r\n"
                                 "3,4;;;;;;;\r\n"
                                 "3,6;;;;;;;\r\n"
                                 "3,8;;;;;;;\r\n"
                                 "4;;;;;;;\r\n"
                                 "4,2;;;;;;;\r\n"
                                 "4,4;;;;;;;\r\n"
                                 "4,6;;;;;;;\r\n"
                                 "4,8;;;;;;;\r\n"
                                 "5;;;;;;;\r\n"
                                 "\r\n"
                                 "Leyenda\r\n"
                                 "1 PUNTAL\r\n"
                                 "ISOLACIÓN INSUFICIENTE\r\n"
                                 "SIN SOLUCIÓN EN INCENDIO\r\n"
                                 "\r\n";
    const std::size_t start = csv.find("\r\n\r\nCRITERIO");
    ASSERT_NE(start, std::string::npos);
    EXPECT_TRUE(testing::SameText(csv.substr(start, expected.size()), expected));
}

// Last, the state of every cell under the legend's text of its colour, so that a spreadsheet
// shows which slab needs a prop and where the insulation fails.
TEST(TableCsv, EndsWithTheStateOfEveryCell) {
    const std::string csv = tableCsv(testing::handMadeTable());
    const std::string expected = "\r\nESTADO DE LAS CELDAS\r\n"
                                 "PARÁMETROS DE LOSA:\r\n"
                                 "t= ,8 mm\r\n"
                                 "\"nota \"\"a; b\"\"\"\r\n"
                                 "\r\n"
                                 ";Altura total de losa H (mm)\r\n"
                                 "Luz L (m);120;130;140;150;160;170;180\r\n"
                                 "2;;1 PUNTAL;;;;;\r\n"
                                 "2,2;ISOLACIÓN INSUFICIENTE;SIN SOLUCIÓN EN INCENDIO;;;;;\r\n"
                                 "2,4;;;;;;;\r\n"
                                 "2,6;;;;;;;\r\n"
                                 "2,8;;;;;;;\r\n"
                                 "3;;;;;;;\r\n"
                                 "3,2;;;;;;;\r\n"
                                 "3,4;;;;;;;\r\n"
                                 "3,6;;;;;;;\r\n"
                                 "3,8;;;;;;;\r\n"
                                 "4;;;;;;;\r\n"
                                 "4,2;;;;;;;\r\n"
                                 "4,4;;;;;;;\r\n"
                                 "4,6;;;;;;;\r\n"
                                 "4,8;;;;;;;\r\n"
                                 "5;;;;;;;\r\n";
    ASSERT_GE(csv.size(), expected.size());
    EXPECT_TRUE(testing::SameText(csv.substr(csv.size() - expected.size()), expected));
}

// Each table is followed by its legend: the positive and diameter tables of three spans also
// say how their two values read.
TEST(TableCsv, EachTableHasItsLegend) {
    const std::string csv = tableCsv(testing::handMadeTable());
    const std::string legend =
        "\r\nLeyenda\r\n1 PUNTAL\r\nISOLACIÓN INSUFICIENTE\r\nSIN SOLUCIÓN EN INCENDIO\r\n";
    std::size_t count = 0;
    std::size_t threeSpans = 0;
    for (std::size_t at = csv.find(legend); at != std::string::npos;
         at = csv.find(legend, at + 1)) {
        ++count;
        threeSpans += csv.compare(at + legend.size(), 31, "Tramos Extremos/Tramo Central\r\n") == 0;
    }
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(threeSpans, 2u);
}

TEST(TableCsv, EveryLineEndsWithCrLf) {
    const std::string csv = tableCsv(testing::deck1Fyap350Fck30ThreeSpansR90());
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
    for (std::size_t i = 0; i < csv.size(); ++i) {
        if (csv[i] == '\n') {
            ASSERT_TRUE(i > 0 && csv[i - 1] == '\r') << "LF without CR at byte " << i;
        }
        if (csv[i] == '\r') {
            ASSERT_TRUE(i + 1 < csv.size() && csv[i + 1] == '\n') << "CR without LF at " << i;
        }
    }
}

} // namespace
} // namespace korvent::exports
