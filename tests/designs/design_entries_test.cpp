#include "designs/design_entries.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace korvent::designs {
namespace {

const Entries kSlab{{"chapa", "0.9"},   {"fyap", "280"}, {"fck", "30"},      {"tramos", "2"},
                    {"canto", "150"},   {"luz", "3,5"},  {"pavimento", "1"}, {"fuego", "90"},
                    {"edificio", "CD"}, {"fyk", "500"}};

TEST(DesignEntries, ListValuesBecomeListIndexesAndTypedTextsPassTheKeyFilter) {
    const calc::SingleCaseForm form = singleCaseForm(kSlab);
    EXPECT_EQ(form.cboEspesorXapa, 1);
    EXPECT_EQ(form.cboFyap, 1);
    EXPECT_EQ(form.cboFck, 1);
    EXPECT_FALSE(form.optSimple);
    EXPECT_TRUE(form.optDoble);
    EXPECT_FALSE(form.optTriple);
    EXPECT_EQ(form.cboH, 3);
    EXPECT_EQ(form.cboHText, "");
    EXPECT_EQ(form.txtLlum, "3.5"); // the comma typed into the box arrives as a point
    EXPECT_EQ(form.txtPAV, "1");
    EXPECT_EQ(form.cboFoc, 2);
    EXPECT_TRUE(form.optCD);
    EXPECT_EQ(form.cboFyk, 1);
}

TEST(DesignEntries, MissingEntriesLeaveNoChoiceAndEmptyBoxes) {
    const calc::LostFormworkForm form = lostFormworkForm({{"luz", "4"}});
    EXPECT_EQ(form.cboEspesorXapa, -1);
    EXPECT_FALSE(form.optSimple || form.optDoble || form.optTriple);
    EXPECT_FALSE(form.optAB || form.optCD || form.optE);
    EXPECT_EQ(form.cboH, -1);
    EXPECT_EQ(form.cboHText, "");
    EXPECT_EQ(form.txtLlum, "4");
    EXPECT_EQ(form.txtQmax, "");
    EXPECT_EQ(form.txtDeform, "");
}

// A depth that is not on the list is typed into the editable list; frmQ turns a point into a
// comma in its boxes and takes its typed depth as it is.
TEST(DesignEntries, TypedDepthAndTheDecimalKeyOfEachForm) {
    Entries entries = kSlab;
    entries["canto"] = "15.5x";
    entries["flecha"] = "2.5";
    entries["sobrecarga"] = "3,5";
    const calc::LostFormworkForm design = lostFormworkForm(entries);
    EXPECT_EQ(design.cboH, -1);
    EXPECT_EQ(design.cboHText, "15.5");
    EXPECT_EQ(design.txtDeform, "2.5");
    EXPECT_EQ(design.txtQmax, "3.5");

    entries["diametro"] = "1.0";
    entries["aneg"] = "300.5";
    const calc::MaximumLoadForm maximum = maximumLoadForm(entries);
    EXPECT_EQ(maximum.cboHText, "15.5x");
    EXPECT_EQ(maximum.txtLlum, "3,5");
    EXPECT_EQ(maximum.txtDeform, "2,5");
    EXPECT_EQ(maximum.txtFipos, "1,0");
    EXPECT_EQ(maximum.txtAneg, "300,5");
}

struct NotOnListCase {
    const char* name;
    Calculation calculation;
    const char* entry;
    const char* value;
    const char* choices;
};

class DesignEntriesNotOnList : public ::testing::TestWithParam<NotOnListCase> {};

TEST_P(DesignEntriesNotOnList, IsRefusedWithTheListItAdmits) {
    const NotOnListCase& c = GetParam();
    Entries entries = kSlab;
    entries[c.entry] = c.value;
    try {
        placedEntries(c.calculation, entries);
        ADD_FAILURE() << "accepted";
    } catch (const NotAChoice& wrong) {
        EXPECT_EQ(wrong.name(), c.entry);
        EXPECT_EQ(wrong.value(), c.value);
        EXPECT_EQ(wrong.choiceList(), c.choices);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DesignEntriesNotOnList,
    ::testing::Values(
        NotOnListCase{"Sheet", Calculation::SingleCase, "chapa", "0.8 mm", "0.8, 0.9, 1, 1.2"},
        NotOnListCase{"Spans", Calculation::LoadTable, "tramos", "4", "1, 2, 3"},
        NotOnListCase{"Category", Calculation::LostFormwork, "edificio", "ab", "AB, CD, E"},
        NotOnListCase{"R180OnLostFormwork", Calculation::MaximumLoad, "fuego", "180",
                      "30, 60, 90, 120"},
        NotOnListCase{"Empty", Calculation::SingleCase, "fyk", "", "400, 500"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DesignEntries, R180IsOnTheSingleCaseList) {
    Entries entries = kSlab;
    entries["fuego"] = "180";
    EXPECT_EQ(singleCaseForm(entries).cboFoc, 4);
}

// What the controls hold comes back as the entries that fill them, each form's own.
TEST(DesignEntries, PlacedEntriesAreWhatTheFormHolds) {
    Entries entries = kSlab;
    entries["flecha"] = "250";
    entries["color"] = "rojo";
    Entries single = kSlab;
    single["luz"] = "3.5";
    EXPECT_EQ(placedEntries(Calculation::SingleCase, entries), single);
    EXPECT_EQ(placedEntries(Calculation::LoadTable, entries), (Entries{{"chapa", "0.9"},
                                                                       {"fyap", "280"},
                                                                       {"fck", "30"},
                                                                       {"tramos", "2"},
                                                                       {"fuego", "90"},
                                                                       {"fyk", "500"}}));
    Entries maximum = single;
    maximum["luz"] = "3,5";
    maximum["flecha"] = "250";
    EXPECT_EQ(placedEntries(Calculation::MaximumLoad, entries), maximum);
}

TEST(DesignEntries, CalculationNames) {
    for (const Calculation calculation : {Calculation::SingleCase, Calculation::LoadTable,
                                          Calculation::LostFormwork, Calculation::MaximumLoad}) {
        EXPECT_EQ(calculationNamed(calculationName(calculation)), calculation);
    }
    EXPECT_EQ(calculationName(Calculation::LostFormwork), "encofrado");
    EXPECT_EQ(calculationNamed("Caso"), std::nullopt);
}

TEST(DesignEntries, PricesPassTheKeyFilterAndEmptyOnesAreLeftOut) {
    const calc::PriceForm prices = priceForm({{"chapa", "1,5"}, {"hormigon", "85 €"}});
    EXPECT_EQ(prices.txtXapa, "1.5");
    EXPECT_EQ(prices.txtArmadura, "");
    EXPECT_EQ(prices.txtFormigo, "85");
    EXPECT_EQ(entriesOf(prices), (Entries{{"chapa", "1.5"}, {"hormigon", "85"}}));
}

// The typed entries whose values the key filter would change by dropping characters: list
// entries are checked against their lists instead, a depth on the list is no typed text, and
// frmQ's typed depth is not filtered.
TEST(DesignEntries, FilteredEntriesAreTheTypedOnesTheKeyFilterChanges) {
    const Entries entries{{"chapa", "0.8"},     {"canto", "1e-45"}, {"luz", "-1"},
                          {"pavimento", "NaN"}, {"flecha", "400"},  {"sobrecarga", "3 kN"},
                          {"diametro", "10"},   {"aneg", "1e309"}};
    EXPECT_EQ(filteredEntries(Calculation::SingleCase, entries),
              (std::vector<FilteredEntry>{
                  {"canto", "1e-45", "e-"}, {"luz", "-1", "-"}, {"pavimento", "NaN", "Na"}}));
    EXPECT_EQ(filteredEntries(Calculation::LostFormwork, entries),
              (std::vector<FilteredEntry>{{"canto", "1e-45", "e-"},
                                          {"luz", "-1", "-"},
                                          {"pavimento", "NaN", "Na"},
                                          {"sobrecarga", "3 kN", " kN"}}));
    EXPECT_EQ(filteredEntries(Calculation::MaximumLoad, entries),
              (std::vector<FilteredEntry>{
                  {"luz", "-1", "-"}, {"pavimento", "NaN", "Na"}, {"aneg", "1e309", "e"}}));
    EXPECT_EQ(filteredEntries(Calculation::LoadTable, entries), std::vector<FilteredEntry>{});
    EXPECT_EQ(filteredEntries(Calculation::SingleCase,
                              {{"canto", "120"}, {"luz", "3,5"}, {"pavimento", "1.25"}}),
              std::vector<FilteredEntry>{});
}

TEST(DesignEntries, FilteredPrices) {
    EXPECT_EQ(filteredPrices({{"chapa", "1,5 €"}, {"armadura", "0.9"}, {"hormigon", "-85"}}),
              (std::vector<FilteredEntry>{{"chapa", "1,5 €", " €"}, {"hormigon", "-85", "-"}}));
}

// The controls a maximum-load form (and a lost-formwork form, for the load box) fills from
// `entries`, by name.
std::set<std::string> filledControls(const Entries& entries) {
    const calc::MaximumLoadForm m = maximumLoadForm(entries);
    const calc::LostFormworkForm l = lostFormworkForm(entries);
    const std::pair<const char*, bool> controls[] = {{"cboEspesorXapa", m.cboEspesorXapa >= 0},
                                                     {"cboFyap", m.cboFyap >= 0},
                                                     {"cboFck", m.cboFck >= 0},
                                                     {"optSimple", m.optSimple},
                                                     {"optDoble", m.optDoble},
                                                     {"optTriple", m.optTriple},
                                                     {"cboH", m.cboH >= 0},
                                                     {"txtLlum", !m.txtLlum.empty()},
                                                     {"txtPAV", !m.txtPAV.empty()},
                                                     {"cboFoc", m.cboFoc >= 0},
                                                     {"optAB", m.optAB},
                                                     {"optCD", m.optCD},
                                                     {"optE", m.optE},
                                                     {"cboFyk", m.cboFyk >= 0},
                                                     {"txtDeform", !m.txtDeform.empty()},
                                                     {"txtFipos", !m.txtFipos.empty()},
                                                     {"txtAneg", !m.txtAneg.empty()},
                                                     {"txtQmax", !l.txtQmax.empty()}};
    std::set<std::string> filled;
    for (const auto& [name, set] : controls) {
        if (set) {
            filled.insert(name);
        }
    }
    return filled;
}

// The table of controls says which control each entry fills: an entry given alone fills that
// control and no other; the option buttons in the order of their values.
TEST(DesignEntries, EachControlHoldsTheEntryTheTableGivesIt) {
    const std::pair<const char*, const char*> cases[] = {{"cboEspesorXapa", "0.8"},
                                                         {"cboFyap", "280"},
                                                         {"cboFck", "25"},
                                                         {"optSimple", "1"},
                                                         {"optDoble", "2"},
                                                         {"optTriple", "3"},
                                                         {"cboH", "150"},
                                                         {"txtLlum", "3"},
                                                         {"txtPAV", "1"},
                                                         {"cboFoc", "60"},
                                                         {"optAB", "AB"},
                                                         {"optCD", "CD"},
                                                         {"optE", "E"},
                                                         {"cboFyk", "500"},
                                                         {"txtDeform", "250"},
                                                         {"txtFipos", "8"},
                                                         {"txtAneg", "300"},
                                                         {"txtQmax", "3"}};
    ASSERT_EQ(std::size(cases), kControlEntries.size());
    for (const auto& [control, value] : cases) {
        const auto found =
            std::find_if(kControlEntries.begin(), kControlEntries.end(),
                         [&](const ControlEntry& c) { return c.control == control; });
        ASSERT_NE(found, kControlEntries.end()) << control;
        EXPECT_EQ(filledControls({{std::string(found->entry), value}}),
                  std::set<std::string>{control})
            << control;
    }
}

TEST(DesignEntries, EachPriceBoxHoldsItsPrice) {
    for (const ControlEntry& box : kPriceControls) {
        const calc::PriceForm prices = priceForm({{std::string(box.entry), "2"}});
        const std::pair<const char*, const std::string&> boxes[] = {
            {"txtXapa", prices.txtXapa},
            {"txtArmadura", prices.txtArmadura},
            {"txtFormigó", prices.txtFormigo}};
        for (const auto& [name, text] : boxes) {
            EXPECT_EQ(text, name == box.control ? "2" : "") << box.control << " " << name;
        }
    }
}

} // namespace
} // namespace korvent::designs
