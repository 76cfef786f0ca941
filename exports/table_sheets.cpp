#include "exports/table_sheets.h"

#include "calc/load_limits.h"
#include "calc/load_table_display.h"

#include <string_view>

namespace korvent::exports {
namespace {

using calc::CellState;

constexpr std::array<const char*, 5> kSheetNames{"SOBRECARGAS", "NEGATIVOS", "POSITIVOS",
                                                 "DIÁMETROS", "CRITERIO"};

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

std::string criterionText(const calc::TableCell& cell) {
    const bool loaded = cell.state == CellState::Normal || cell.state == CellState::OneProp;
    return loaded && cell.check ? calc::checkName(*cell.check) : "";
}

// The legend's text of the colour of a cell in `state`, empty for a white cell.
std::string stateText(CellState state) {
    const auto colour = calc::cellColour(state);
    for (const calc::LegendRow& row : calc::kLegendRows) {
        if (colour && row.colour == *colour) {
            return row.text;
        }
    }
    return "";
}

} // namespace

TableSheet tableSheet(const calc::LoadTableResult& result, Sheet sheet) {
    const bool criterion = sheet == Sheet::Criterion;
    // The checks' sheet shows the states of the load table.
    const auto form = criterion ? calc::kLoadForm : static_cast<calc::TableForm>(sheet);
    TableSheet out;
    out.name = kSheetNames[static_cast<std::size_t>(sheet)];
    out.title = criterion ? kCriterionTitle : calc::tableTitle(form);
    out.parameterLines = linesWithText(result.parameters);
    out.columnHeadings = result.columnHeadings;
    out.rowHeadings = result.rowHeadings;
    for (std::size_t r = 0; r < calc::kTableRows; ++r) {
        for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
            const calc::TableCell& cell = result.cells[r][c];
            out.cells[r][c] = {criterion ? criterionText(cell) : calc::cellText(cell, form),
                               cell.state};
        }
    }
    const calc::TableLegend legend = calc::tableLegend(result, form);
    for (std::size_t i = 0; i < legend.rows; ++i) {
        out.legend.push_back({calc::kLegendRows[i].colour, calc::kLegendRows[i].text});
    }
    if (legend.threeSpans) {
        out.legend.push_back({std::nullopt, calc::kThreeSpansLegend});
    }
    return out;
}

TableSheet cellStatesSheet(const calc::LoadTableResult& result) {
    TableSheet out;
    out.name = "ESTADO";
    out.title = kCellStatesTitle;
    out.parameterLines = linesWithText(result.parameters);
    out.columnHeadings = result.columnHeadings;
    out.rowHeadings = result.rowHeadings;
    for (std::size_t r = 0; r < calc::kTableRows; ++r) {
        for (std::size_t c = 0; c < calc::kTableColumns; ++c) {
            const CellState state = result.cells[r][c].state;
            out.cells[r][c] = {stateText(state), state};
        }
    }
    return out;
}

std::vector<TableSheet> tableSheets(const calc::LoadTableResult& result) {
    std::vector<TableSheet> sheets;
    for (const Sheet sheet : kSheets) {
        sheets.push_back(tableSheet(result, sheet));
    }
    return sheets;
}

} // namespace korvent::exports
