#include "exports/table_sheets.h"

#include <string_view>

namespace korvent::exports {
namespace {

using calc::CellState;

constexpr std::array<const char*, 4> kSheetNames{"SOBRECARGAS", "NEGATIVOS", "POSITIVOS",
                                                 "DIÁMETROS"};

constexpr std::array<std::string calc::TableCell::*, 4> kCellText{
    &calc::TableCell::load, &calc::TableCell::negative, &calc::TableCell::positive,
    &calc::TableCell::diameter};

// The lines of the parameter text (CR LF between lines) that are not empty.
std::vector<std::string> linesWithText(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (!line.empty()) {
            lines.emplace_back(line);
        }
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 2);
    }
    return lines;
}

// As the form's legend: the two colours always, the cells without a fire solution only when
// the table has one, and the note of the two values per cell where the form shows it.
std::vector<LegendEntry> legendOf(const TableSheet& sheet, bool threeSpanNote) {
    std::vector<LegendEntry> legend{{&calc::kOnePropColour, calc::kOnePropColour.legend},
                                    {&calc::kInsulationColour, calc::kInsulationColour.legend}};
    bool noSolution = false;
    for (const auto& row : sheet.cells) {
        for (const SheetCell& cell : row) {
            noSolution = noSolution || cell.state == CellState::NoSolution;
        }
    }
    if (noSolution) {
        legend.push_back({&calc::kNoSolutionColour, calc::kNoSolutionColour.legend});
    }
    if (threeSpanNote) {
        legend.push_back({nullptr, calc::kThreeSpanLegend});
    }
    return legend;
}

} // namespace

TableSheet tableSheet(const calc::LoadTableResult& result, calc::TableForm table) {
    const auto index = static_cast<std::size_t>(table);
    TableSheet sheet;
    sheet.name = kSheetNames[index];
    sheet.title = calc::kTableTitles[index];
    sheet.parameterLines = linesWithText(result.parameters);
    sheet.columnHeadings = result.columnHeadings;
    sheet.rowHeadings = result.rowHeadings;
    for (std::size_t r = 0; r < calc::kTableRows; ++r) {
        for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
            const calc::TableCell& cell = result.cells[r][c];
            sheet.cells[r][c] = {cell.*kCellText[index], cell.state};
        }
    }
    const bool threeSpanNote =
        result.threeSpanLegend && (table == calc::kPositiveForm || table == calc::kDiameterForm);
    sheet.legend = legendOf(sheet, threeSpanNote);
    return sheet;
}

std::vector<TableSheet> tableSheets(const calc::LoadTableResult& result) {
    std::vector<TableSheet> sheets;
    for (const calc::TableForm table :
         {calc::kLoadForm, calc::kNegativeForm, calc::kPositiveForm, calc::kDiameterForm}) {
        sheets.push_back(tableSheet(result, table));
    }
    return sheets;
}

} // namespace korvent::exports
