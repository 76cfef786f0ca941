/*
 * Tests tableTabText, the tab-separated text of one table form. The text starts with a heading row
 * carrying the depth label, then the depths, then one row per span with that form's values. After
 * an empty line the same grid follows under "ESTADO DE LAS CELDAS", holding the cells' state
 * names. Each test builds handMadeTable: one compares the whole load text, one compares the first
 * span row of each form, and one checks that the states section is the same for every form.
 */
#include "exports/table_text.h"
#include "table_fixtures.h"
#include "text_compare.h"

#include <gtest/gtest.h>

namespace korvent::exports {
namespace {

// The grid of values, then the grid of the cells' states: a propped cell, a red one and one
// without a fire solution are known without their colours.
TEST(TableTabText, IsTheGridWithItsHeadingsThenTheCellStates) {
    // The upper grid copies the load texts exactly, so "a;b" needs no quoting. In the lower grid,
    // normal cells are blank, while OneProp, Insulation and NoSolution cells give their names. The
    // governing checks appear nowhere in this text.
    const std::string expected = "\tAltura total de losa H (mm)\n"
                                 "Luz L (m)\t120\t130\t140\t150\t160\t170\t180\n"
                                 "2\t12,3\t7\t\t\t\t\t\n"
                                 "2,2\t\t\t\t\t\t\t\n"
                                 "2,4\t4,09\t\t\t\t\t\t\n"
                                 "2,6\t\t\t\t\t\t\ta;b\n"
                                 "2,8\t\t\t\t\t\t\t\n"
                                 "3\t\t\t\t\t\t\t\n"
                                 "3,2\t\t\t\t\t\t\t\n"
                                 "3,4\t\t\t\t\t\t\t\n"
                                 "3,6\t\t\t\t\t\t\t\n"
                                 "3,8\t\t\t\t\t\t\t\n"
                                 "4\t\t\t\t\t\t\t\n"
                                 "4,2\t\t\t\t\t\t\t\n"
                                 "4,4\t\t\t\t\t\t\t\n"
                                 "4,6\t\t\t\t\t\t\t\n"
                                 "4,8\t\t\t\t\t\t\t\n"
                                 "5\t\t\t\t\t\t\t\n"
                                 "\n"
                                 "ESTADO DE LAS CELDAS\n"
                                 "\tAltura total de losa H (mm)\n"
                                 "Luz L (m)\t120\t130\t140\t150\t160\t170\t180\n"
                                 "2\t\t1 PUNTAL\t\t\t\t\t\n"
                                 "2,2\tISOLACIÓN INSUFICIENTE\tSIN SOLUCIÓN EN INCENDIO\t\t\t\t\t\n"
                                 "2,4\t\t\t\t\t\t\t\n"
                                 "2,6\t\t\t\t\t\t\t\n"
                                 "2,8\t\t\t\t\t\t\t\n"
                                 "3\t\t\t\t\t\t\t\n"
                                 "3,2\t\t\t\t\t\t\t\n"
                                 "3,4\t\t\t\t\t\t\t\n"
                                 "3,6\t\t\t\t\t\t\t\n"
                                 "3,8\t\t\t\t\t\t\t\n"
                                 "4\t\t\t\t\t\t\t\n"
                                 "4,2\t\t\t\t\t\t\t\n"
                                 "4,4\t\t\t\t\t\t\t\n"
                                 "4,6\t\t\t\t\t\t\t\n"
                                 "4,8\t\t\t\t\t\t\t\n"
                                 "5\t\t\t\t\t\t\t\n";
    EXPECT_TRUE(
        testing::SameText(tableTabText(testing::handMadeTable(), calc::kLoadForm), expected));
}

TEST(TableTabText, EachTableCopiesItsOwnCells) {
    const calc::LoadTableResult table = testing::handMadeTable();
    // The row of the first span. The pattern "\n2\t" skips both heading rows and the "2,2" row,
    // and the +1 drops the newline. On the positive form this gives "2\t245,\t,62\t\t\t\t\t".
    const auto firstRow = [&](calc::TableForm form) {
        const std::string text = tableTabText(table, form);
        const std::size_t start = text.find("\n2\t") + 1;
        return text.substr(start, text.find('\n', start) - start);
    };
    // Each form reads its own field of the cell, and texts such as "245," and ",62" are copied
    // without any digit added.
    EXPECT_EQ(firstRow(calc::kPositiveForm), "2\t245,\t,62\t\t\t\t\t");
    EXPECT_EQ(firstRow(calc::kNegativeForm), "2\t178\t160\t\t\t\t\t");
    EXPECT_EQ(firstRow(calc::kDiameterForm), "2\t8\t6\t\t\t\t\t");
}

// Every table copies the same states, those of the load table.
TEST(TableTabText, EachTableCopiesTheSameStates) {
    const calc::LoadTableResult table = testing::handMadeTable();
    const auto states = [&](calc::TableForm form) {
        const std::string text = tableTabText(table, form);
        // From the states heading to the end of the text. The leading newline matches the heading
        // line only, never a cell text.
        return text.substr(text.find("\nESTADO DE LAS CELDAS\n"));
    };
    // Each form is compared with the load form, so a form that took its states from its own values
    // would not match.
    for (const calc::TableForm form :
         {calc::kNegativeForm, calc::kPositiveForm, calc::kDiameterForm}) {
        EXPECT_EQ(states(form), states(calc::kLoadForm));
    }
}

} // namespace
} // namespace korvent::exports
