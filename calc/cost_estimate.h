#pragma once

#include "calc/outcome.h"
#include "engine/design_state.h"

#include <array>
#include <string>

// Approximate material cost per m² of the single case: quantities of the calculated slab times
// the unit prices the user enters.
namespace korvent::calc {

// The three price boxes, as typed.
struct PriceForm {
    std::string txtXapa;     // €/kg of sheet steel
    std::string txtArmadura; // €/kg of reinforcing steel
    std::string txtFormigo;  // €/m³ of concrete (the box txtFormigó)
};

struct CostTable {
    std::array<std::array<std::string, 7>, 4> grid; // MSFlexGrid1, row 0 the headings
    std::array<std::string, 3> total;               // MSFlexGrid2
};

struct CostResult {
    Outcome outcome;
    CostTable table; // filled when the prices were accepted
};

// The quantities of one square metre of the slab the single case left in the design state, as
// the cost estimate lists them (unrounded).
struct CostQuantities {
    double sheet = 0.0;         // sheet steel, kg/m²
    double reinforcement = 0.0; // reinforcing steel, kg/m²
    double concrete = 0.0;      // concrete, m³/m²
};
CostQuantities costQuantities(const Variables& v);

// Reads and checks the prices (stored before any check), then builds the table from the design
// state the single case left.
CostResult estimateCost(const PriceForm& prices, DesignState& state);

} // namespace korvent::calc
