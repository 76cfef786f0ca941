#include "cli/json.h"
#include "cli/state_json.h"

#include <gtest/gtest.h>
#include <limits>

namespace korvent::cli {
namespace {

Json stateRead(const DesignState& state) {
    std::string text;
    {
        JsonWriter json(text);
        writeDesignState(json, state);
    }
    return Json::parse(text);
}

// Texts of the design state go out escaped and come back whole; empty slots and flags are null.
TEST(StateJson, TextsSlotsAndFlags) {
    DesignState state;
    state.v.AmpladaOriginal = "1024 \"px\"\\\t";
    state.v.Categoria = "Categoría A o B";
    state.v.Aneg.setText("240,");
    state.v.Apos = 139.95;
    state.v.Heff = 60.0f;
    state.v.Puntal = true;
    state.v.Llum = 5.1999993f;
    state.v.Qlim = {10.962040791462778, -1.5, std::numeric_limits<double>::quiet_NaN(), 0.0};
    const Json read = stateRead(state);
    EXPECT_EQ(read["AmpladaOriginal"], "1024 \"px\"\\\t");
    EXPECT_EQ(read["AlcadaOriginal"], "");
    EXPECT_EQ(read["Categoria"], "Categoría A o B");
    EXPECT_EQ(read["Aneg"], "240,");
    EXPECT_EQ(read["Apos"].get<double>(), 139.95);
    EXPECT_EQ(read["Heff"], 60);
    EXPECT_EQ(read["Ts"], nullptr);
    EXPECT_EQ(read["Puntal"], true);
    EXPECT_EQ(read["Llum"].get<double>(), 5.1999993);
    EXPECT_EQ(read["Qlim"], Json::parse("[10.962040791462778,-1.5,null,0]"));
    EXPECT_EQ(read["Fyap"], 0);

    state.v.Puntal.reset();
    EXPECT_EQ(stateRead(state)["Puntal"], nullptr);
}

} // namespace
} // namespace korvent::cli
