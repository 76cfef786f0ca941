#include "exports/table_csv.h"

#include "calc/load_table_display.h"
#include "exports/csv_text.h"
#include "exports/table_sheets.h"

#include <array>
#include <string_view>
#include <vector>

namespace korvent::exports {
namespace {

void appendOneFieldLine(std::string& out, std::string_view field) {
    appendCsvField(out, field);
    out += kCsvLineEnd;
}

void appendSheet(std::string& out, const TableSheet& sheet) {
    appendOneFieldLine(out, sheet.title);
    for (const std::string& line : sheet.parameterLines) {
        appendOneFieldLine(out, line);
    }
    out += kCsvLineEnd;
    appendCsvLine(out, std::array<std::string_view, 2>{"", calc::kDepthsHeading});
    std::vector<std::string_view> fields{calc::kSpansHeading};
    fields.insert(fields.end(), sheet.columnHeadings.begin(), sheet.columnHeadings.end());
    appendCsvLine(out, fields);
    for (std::size_t r = 0; r < calc::kTableRows; ++r) {
        fields.assign({sheet.rowHeadings[r]});
        for (const SheetCell& cell : sheet.cells[r]) {
            fields.emplace_back(cell.text);
        }
        appendCsvLine(out, fields);
    }
    if (!sheet.legend.empty()) {
        out += kCsvLineEnd;
        appendOneFieldLine(out, calc::kLegendCaption);
        for (const LegendEntry& entry : sheet.legend) {
            appendOneFieldLine(out, entry.text);
        }
    }
}

} // namespace

std::string tableCsv(const calc::LoadTableResult& result) {
    std::string out{kCsvByteOrderMark};
    bool first = true;
    std::vector<TableSheet> sheets = tableSheets(result);
    sheets.push_back(cellStatesSheet(result));
    for (const TableSheet& sheet : sheets) {
        if (!first) {
            out += kCsvLineEnd;
        }
        appendSheet(out, sheet);
        first = false;
    }
    return out;
}

} // namespace korvent::exports
