#include "calc/load_chart.h"

#include "engine/number_format.h"
#include "engine/number_reading.h"

namespace korvent::calc {
namespace {

// The parameter text of the tables on one line: its entries without the heading and the empty
// lines between them, the tab before u3 as a blank.
std::string oneLine(const std::string& parameters) {
    std::string line;
    std::size_t start = 0;
    bool heading = true;
    while (start <= parameters.size()) {
        std::size_t end = parameters.find("\r\n", start);
        if (end == std::string::npos) {
            end = parameters.size();
        }
        std::string entry = parameters.substr(start, end - start);
        start = end + 2;
        if (entry.empty()) {
            continue;
        }
        if (heading) {
            heading = false;
            continue;
        }
        for (char& c : entry) {
            if (c == '\t') {
                c = ' ';
            }
        }
        line += (line.empty() ? "" : "     ") + entry;
    }
    return line;
}

std::string pointText(const LoadTableResult& table, std::size_t r, std::size_t c,
                      const TableCell& cell) {
    std::string text = "L = " + table.rowHeadings[r] + " m     H = " + table.columnHeadings[c] +
                       " mm\nQmáx = " + cell.load +
                       " kN/m²\nSobrecarga limitada por: " + checkName(*cell.check);
    if (cell.state == CellState::OneProp) {
        text += "\n1 PUNTAL";
    }
    return text;
}

// A depth without a load, for the note: with its reason when the insulation fails.
std::string withoutLoad(const LoadTableResult& table, std::size_t c) {
    const std::string depth = "H = " + table.columnHeadings[c] + " mm";
    for (const auto& row : table.cells) {
        if (row[c].state == CellState::Insulation) {
            return depth + " (ISOLACIÓN INSUFICIENTE)";
        }
    }
    return depth;
}

} // namespace

LoadChart loadChart(const LoadTableResult& table) {
    LoadChart chart;
    chart.title = "TABLA DE SOBRECARGAS, Qmáx (kN/m²)";
    chart.subtitle = oneLine(table.parameters);
    chart.spanAxis = "Luz L (m)";
    chart.loadAxis = "Qmáx (kN/m²)";
    chart.proppedName = "1 PUNTAL";
    for (std::size_t r = 0; r < kTableRows; ++r) {
        chart.spanTicks[r] = {readProgramNumber(table.rowHeadings[r]), table.rowHeadings[r]};
    }
    for (std::size_t c = 0; c < kTableColumns; ++c) {
        ChartSeries& series = chart.series[c];
        series.depth = static_cast<int>(readProgramNumber(table.columnHeadings[c]));
        for (std::size_t r = 0; r < kTableRows; ++r) {
            const TableCell& cell = table.cells[r][c];
            if (!cell.check) {
                continue;
            }
            ChartPoint point;
            point.row = r;
            point.span = readProgramNumber(table.rowHeadings[r]);
            point.load = roundedAsShown(cell.Qadm, 2);
            point.propped = cell.state == CellState::OneProp;
            point.check = *cell.check;
            point.text = pointText(table, r, c, cell);
            series.points.push_back(std::move(point));
        }
        series.name = "H = " + table.columnHeadings[c] + " mm";
        if (series.points.empty()) {
            chart.note += (chart.note.empty() ? "Sin valores: " : ", ") + withoutLoad(table, c);
        }
    }
    return chart;
}

} // namespace korvent::calc
