#include "deck_fixture.h"
#include "engine/catalogue.h"

#include <gtest/gtest.h>

namespace korvent {
namespace {

TEST(DeckValues, Deck08C25H120) {
    const Variables v = testing::deck08C25H120();
    EXPECT_NEAR(v.Ap, 1189.44, 0.01);
    EXPECT_NEAR(v.PesFormigo, 1.923, 0.001);
    EXPECT_NEAR(v.G, 2.0166, 0.0001);
    EXPECT_NEAR(v.N, 10.3279, 0.0001);
    EXPECT_DOUBLE_EQ(v.Ip, static_cast<double>(0.76f) * 899965.63);
    EXPECT_EQ(v.IpMixta, v.Ip);
    EXPECT_EQ(v.Weff[0], v.W);
    EXPECT_EQ(v.Weff[1], v.Ip);
}

TEST(DeckValues, OneMillimetreSheetIsTheSingleNearest096) {
    Variables v;
    v.Tp = listEntry(kSheets, 2)->Tp;
    v.Ecm = 30500;
    deriveDeckValues(v);
    EXPECT_EQ(static_cast<double>(v.Tp), static_cast<double>(0.96f));
    EXPECT_NEAR(v.Ap, 1502.45, 0.01);
}

TEST(Catalogue, NoChoiceOrOutOfRangeIsNoEntry) {
    EXPECT_FALSE(listEntry(kSheets, -1));
    EXPECT_FALSE(listEntry(kFireClasses, 5));
    EXPECT_EQ(listEntry(kConcretes, 3)->Ecm, 35000);
    EXPECT_EQ(listEntry(kDepths, 6)->H, 180.0f);
    EXPECT_EQ(categoryEntry(Category::CD).Categoria, "Categoría C o D");
}

} // namespace
} // namespace korvent
