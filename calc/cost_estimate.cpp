#include "calc/cost_estimate.h"

#include "calc/input_stage.h"
#include "engine/deck.h"
#include "engine/number_format.h"
#include "engine/number_reading.h"

namespace korvent::calc {
namespace {

bool checkPrices(const PriceForm& prices, const Variables& v, Outcome& out) {
    if (v.CostXapa.value() == 0.0 || prices.txtXapa.empty()) {
        return stopAt(out, "Se debe escoger un valor para el Coste de la CHAPA",
                      Stop::at("txtXapa"));
    }
    if (v.CostArmadura.value() == 0.0 || prices.txtArmadura.empty()) {
        return stopAt(out, "Se debe escoger un valor para el Coste de la ARMADURA",
                      Stop::at("txtArmadura"));
    }
    if (v.CostFormigo == 0.0f || prices.txtFormigo.empty()) {
        return stopAt(out, "Se debe escoger un valor para el Coste del HORMIGÓN",
                      Stop::at("txtFormigó"));
    }
    return true;
}

// Steel of 7850 kg/m³ over the areas in mm²/m gives kg/m²: the negative bars, the end-span
// bottom bars, and the central-span bars when the case has them (three or more spans, R60+).
double reinforcementWeight(const Variables& v) {
    const double central = (v.Trams >= 3 && v.Foc >= 60) ? v.AposCentral : 0.0;
    return (v.Aneg.value() + v.Apos.value() + central) * (kSteelDensity / 1.0e6);
}

// Subtotal of a row from the texts shown, so that the table adds up as the user reads it.
std::string subtotal(const std::string& quantity, const std::string& price) {
    return format2(readProgramNumber(quantity) * readProgramNumber(price));
}

} // namespace

CostQuantities costQuantities(const Variables& v) {
    return {v.PesXapa * 100.0, reinforcementWeight(v), v.VolumFormigo};
}

CostResult estimateCost(const PriceForm& prices, DesignState& state) {
    CostResult result;
    Variables& v = state.v;
    v.CostXapa = readLeadingNumber(prices.txtXapa);
    v.CostArmadura = readLeadingNumber(prices.txtArmadura);
    v.CostFormigo = readLeadingSingle(prices.txtFormigo);
    if (!checkPrices(prices, v, result.outcome)) {
        return result;
    }
    const CostQuantities quantities = costQuantities(v);
    auto& g = result.table.grid;
    g[0] = {"Material", "Cantidad", "Ud.", "Coste Unit.", "Ud.", "Subtotal", "Ud."};
    g[1] = {"Chapa (kg/m²)", format2(quantities.sheet),
            "kg/m²",         format3(v.CostXapa.value()),
            "€/kg",          "",
            "€/m²"};
    g[2] = {"Acero Armar (kg/m²)",
            format2(quantities.reinforcement),
            "kg/m²",
            format3(v.CostArmadura.value()),
            "€/kg",
            "",
            "€/m²"};
    g[3] = {"Hormigón (m³/m²)",
            format3(quantities.concrete),
            "m³/m²",
            format3(static_cast<double>(v.CostFormigo)),
            "€/m³",
            "",
            "€/m²"};
    for (std::size_t row = 1; row < g.size(); ++row) {
        g[row][5] = subtotal(g[row][1], g[row][3]);
    }
    const double total =
        readProgramNumber(g[3][5]) + (readProgramNumber(g[1][5]) + readProgramNumber(g[2][5]));
    result.table.total = {"TOTAL", format2(total), "€/m²"};
    return result;
}

} // namespace korvent::calc
