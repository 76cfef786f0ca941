#include "exports/table_text.h"

#include "calc/load_table_display.h"
#include "exports/table_sheets.h"

namespace korvent::exports {

namespace {

// The grid of `sheet` with its headings, tab-separated lines ended by LF.
void appendGrid(std::string& out, const TableSheet& sheet) {
    out += std::string("\t") + calc::kDepthsHeading + "\n" + calc::kSpansHeading;
    for (const std::string& depth : sheet.columnHeadings) {
        out += '\t' + depth;
    }
    out += '\n';
    for (std::size_t r = 0; r < calc::kTableRows; ++r) {
        out += sheet.rowHeadings[r];
        for (const SheetCell& cell : sheet.cells[r]) {
            out += '\t' + cell.text;
        }
        out += '\n';
    }
}

} // namespace

std::string tableTabText(const calc::LoadTableResult& result, calc::TableForm table) {
    std::string out;
    appendGrid(out, tableSheet(result, static_cast<Sheet>(table)));
    out += std::string("\n") + kCellStatesTitle + "\n";
    appendGrid(out, cellStatesSheet(result));
    return out;
}

} // namespace korvent::exports
