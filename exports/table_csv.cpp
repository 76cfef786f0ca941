#include "exports/table_csv.h"

#include "calc/load_table_display.h"
#include "exports/table_sheets.h"

#include <string_view>

namespace korvent::exports {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kSeparator = ';';
constexpr std::string_view kLineEnd = "\r\n";

void appendField(std::string& out, std::string_view field) {
    if (field.find_first_of(";\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

template <class Fields> void appendLine(std::string& out, const Fields& fields) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first) {
            out += kSeparator;
        }
        appendField(out, field);
        first = false;
    }
    out += kLineEnd;
}

void appendOneFieldLine(std::string& out, std::string_view field) {
    appendField(out, field);
    out += kLineEnd;
}

void appendSheet(std::string& out, const TableSheet& sheet) {
    appendOneFieldLine(out, sheet.title);
    for (const std::string& line : sheet.parameterLines) {
        appendOneFieldLine(out, line);
    }
    out += kLineEnd;
    appendLine(out, std::array<std::string_view, 2>{"", calc::kDepthsHeading});
    std::vector<std::string_view> fields{calc::kSpansHeading};
    fields.insert(fields.end(), sheet.columnHeadings.begin(), sheet.columnHeadings.end());
    appendLine(out, fields);
    for (std::size_t r = 0; r < calc::kTableRows; ++r) {
        fields.assign({sheet.rowHeadings[r]});
        for (const SheetCell& cell : sheet.cells[r]) {
            fields.emplace_back(cell.text);
        }
        appendLine(out, fields);
    }
    if (!sheet.legend.empty()) {
        out += kLineEnd;
        appendOneFieldLine(out, calc::kLegendCaption);
        for (const LegendEntry& entry : sheet.legend) {
            appendOneFieldLine(out, entry.text);
        }
    }
}

} // namespace

std::string tableCsv(const calc::LoadTableResult& result) {
    std::string out{kByteOrderMark};
    bool first = true;
    std::vector<TableSheet> sheets = tableSheets(result);
    sheets.push_back(cellStatesSheet(result));
    for (const TableSheet& sheet : sheets) {
        if (!first) {
            out += kLineEnd;
        }
        appendSheet(out, sheet);
        first = false;
    }
    return out;
}

} // namespace korvent::exports
