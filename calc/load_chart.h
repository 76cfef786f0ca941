#pragma once

#include "calc/load_limits.h"
#include "calc/load_table.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The chart of the load table: Qmáx against the span, one line per total depth.
namespace korvent::calc {

// One cell with a load.
struct ChartPoint {
    std::size_t row = 0; // of the table; rows that are not consecutive leave a gap in the line
    double span = 0.0;   // m, as the row heading shows it
    double load = 0.0;   // kN/m², as the cell shows it (Qadm rounded to two decimals)
    bool propped = false;
    Check check = Check::Bending;
    std::string text; // shown when the pointer rests on the point
};

// The cells with a load of one depth, by span.
struct ChartSeries {
    int depth = 0;    // mm
    std::string name; // the legend's entry; a depth without a load has none
    std::vector<ChartPoint> points;
};

// One mark of the span axis: a row of the table, at its span and written as its heading.
struct SpanTick {
    double span = 0.0; // m
    std::string label;
};

struct LoadChart {
    std::string title;
    std::string subtitle; // the slab parameters of the table, on one line
    std::string note;     // the depths without a load and why, "" when every depth has one
    std::string spanAxis;
    std::array<SpanTick, kTableRows> spanTicks; // the table's spans, row by row
    std::string loadAxis;
    std::string proppedName; // the legend's entry of the points that need a prop
    std::array<ChartSeries, kTableColumns> series;
};

// The chart of a calculated table; cells without a load (blank, insulation insufficient, no
// solution) are left out.
LoadChart loadChart(const LoadTableResult& table);

} // namespace korvent::calc
