#pragma once

#include "calc/load_limits.h"
#include "calc/outcome.h"
#include "engine/catalogue.h"
#include "engine/design_state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// Load tables: the composite-slab calculation over spans 2.0 to 5.0 m (rows, steps of 0.2 m) and
// total depths 120 to 180 mm (columns, steps of 10 mm), with no floor finish.
namespace korvent::calc {

inline constexpr std::size_t kTableRows = 16;
inline constexpr std::size_t kTableColumns = 7;

// What the user chose on the table form, by control.
struct LoadTableForm {
    int cboEspesorXapa = -1;
    int cboFyap = -1;
    int cboFck = -1;
    bool optSimple = false;
    bool optDoble = false;
    bool optTriple = false;
    int cboFoc = -1; // 30, 60, 90, 120 min
    int cboFyk = -1;
    std::string txtM{kShearBondMText};
    std::string txtK{kShearBondKText};
};

enum class CellState {
    Normal,
    OneProp,    // yellow: one prop at mid-span during construction
    Insulation, // red and empty: the insulation criterion fails for the fire class
    Blank,      // empty: more than one prop, or a load below 1 kN/m²
    NoSolution, // empty: the fire design has no real solution for this cell
};

// One cell with its text on each of the four tables.
struct TableCell {
    CellState state = CellState::Blank;
    std::string load;     // frmResultSobreQ, kN/m²
    std::string negative; // frmArmNeg, mm²/m
    std::string positive; // frmPositius, mm²/m
    std::string diameter; // frmApos, mm per rib
    // On cells with a load (normal, one prop): the governing imposed load Qadm, the limits Q1 … Q4
    // after the vertical-shear recheck (kN/m²) and the check that limits Qadm.
    double Qadm = 0.0;
    std::array<double, 4> Qlim{};
    std::optional<Check> check;
};

// The tool tip of a cell of frmResultSobreQ: the governing check, Q1 … Q4 in "#.##" kN/m² and the
// propping; empty for a cell without a load.
std::string loadCellToolTip(const TableCell& cell);

// The four table forms, in the order load, negative, positive, diameter.
enum TableForm { kLoadForm, kNegativeForm, kPositiveForm, kDiameterForm };
inline constexpr std::size_t kTableCount = 4;

struct LoadTableResult {
    Outcome outcome;
    std::array<std::array<TableCell, kTableColumns>, kTableRows> cells{};
    std::array<std::string, kTableRows> rowHeadings;       // spans, m
    std::array<std::string, kTableColumns> columnHeadings; // depths, mm
    std::array<std::string, kTableCount> captions;         // form captions, by TableForm
    std::string parameters;   // the txtDades text of the four forms ("" until a cell gets it)
    std::string spansPicture; // imgTrams
    std::array<std::string, 3> reinforcementPictures; // imgAneg, imgPositius, imgPosició
    bool wideLayout = false;                          // frmPositius holds two values per cell
    bool threeSpanLegend = false; // the legend of frmPositius and frmApos shows lbl3trams
};

// Runs the whole table on `state`, as the OK button of the form does.
LoadTableResult calculateLoadTable(const LoadTableForm& form, DesignState& state);

} // namespace korvent::calc
