#pragma once

#include "calc/load_table.h"

#include <array>
#include <map>
#include <optional>
#include <string>

// Load-table results for the tests of the exports.
namespace korvent::testing {

// 1 mm sheet of 350 N/mm², C30, three spans, R90, fyk 500, as frmTaules calculates it: red
// cells at depths 120 and 130 mm, yellow cells, and two values per cell on the positive and
// diameter tables.
inline calc::LoadTableResult deck1Fyap350Fck30ThreeSpansR90() {
    calc::LoadTableForm form;
    form.cboEspesorXapa = 2;
    form.cboFyap = 4;
    form.cboFck = 1;
    form.optTriple = true;
    form.cboFoc = 2;
    form.cboFyk = 1;
    DesignState state;
    return calc::calculateLoadTable(form, state);
}

// The parameter text of deck1Fyap350Fck30ThreeSpansR90, line by line without the empty lines.
inline const std::array<std::string, 7> kDeck1R90ParameterLines{
    "PARÁMETROS DE LOSA:",    "t= 1, mm",      "fyap= 350 N/mm²", "fck = 30 N/mm²", "Tramos = 3",
    "R90 min\t   u3 = 50 mm", "fyk =500 N/mm²"};

// The spans of the row headings as the forms write them.
inline const std::array<std::string, 16> kSpanHeadings{"2",   "2,2", "2,4", "2,6", "2,8", "3",
                                                       "3,2", "3,4", "3,6", "3,8", "4",   "4,2",
                                                       "4,4", "4,6", "4,8", "5"};

// A hand-made table with one cell of each kind and texts no calculation writes: a field with a
// separator, quotes and a line break, the forms' "#.##" texts without a digit after or before
// the comma, a cell without a fire solution, and each of the four governing checks. The other
// cells are blank.
inline calc::LoadTableResult handMadeTable() {
    using calc::CellState;
    calc::LoadTableResult r;
    r.rowHeadings = kSpanHeadings;
    r.columnHeadings = {"120", "130", "140", "150", "160", "170", "180"};
    r.parameters = "PARÁMETROS DE LOSA:\r\n\r\nt= ,8 mm\r\n\r\nnota \"a; b\"";
    r.threeSpanLegend = true;
    const auto cell = [](CellState state, const char* load, const char* negative,
                         const char* positive, const char* diameter,
                         std::optional<calc::Check> check) {
        calc::TableCell c;
        c.state = state;
        c.load = load;
        c.negative = negative;
        c.positive = positive;
        c.diameter = diameter;
        c.check = check;
        return c;
    };
    r.cells[0][0] = cell(CellState::Normal, "12,3", "178", "245,", "8", calc::Check::Bending);
    r.cells[0][1] = cell(CellState::OneProp, "7", "160", ",62", "6", calc::Check::Deflection);
    // A check left on a red cell is not shown.
    r.cells[1][0] = cell(CellState::Insulation, "", "", "", "", calc::Check::Bending);
    r.cells[1][1] = cell(CellState::NoSolution, "", "", "", "", std::nullopt);
    r.cells[2][0] = cell(CellState::Normal, "4,09", "220", "245,61 / 180,3", "8 / 8",
                         calc::Check::LongitudinalShear);
    r.cells[3][6] =
        cell(CellState::Normal, "a;b", "\"x\"", "l1\r\nl2", "100", calc::Check::VerticalShear);
    return r;
}

inline const std::array<std::string calc::TableCell::*, 4> kCellText{
    &calc::TableCell::load, &calc::TableCell::negative, &calc::TableCell::positive,
    &calc::TableCell::diameter};

// The text of `cell` on exported sheet `sheet`: the form's text on the four tables, the
// governing check of a cell with a load on the fifth.
inline std::string exportedText(const calc::TableCell& cell, std::size_t sheet) {
    if (sheet < kCellText.size()) {
        return cell.*kCellText[sheet];
    }
    if ((cell.state != calc::CellState::Normal && cell.state != calc::CellState::OneProp) ||
        !cell.check) {
        return "";
    }
    static const std::map<calc::Check, std::string> kNames{
        {calc::Check::Bending, "FLEXIÓN"},
        {calc::Check::LongitudinalShear, "RASANTE"},
        {calc::Check::VerticalShear, "CORTANTE"},
        {calc::Check::Deflection, "FLECHA"}};
    return kNames.at(*cell.check);
}

} // namespace korvent::testing
