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

// 120 mm: one rib pitch holds 60 x 202 + 3420 = 15540 mm² of concrete, 76.93 mm over 202 mm:
// 1.923 kN/m² at 25 kN/m³ and 0.07693 m³/m².
TEST(DeckValues, UnpondedConcreteOfTheRibPitch) {
    EXPECT_NEAR(unpondedConcreteWeight(120.0f), 1.9233, 0.0001);
    EXPECT_NEAR(unpondedConcreteVolume(120.0f), 0.076931, 0.000001);
    EXPECT_NEAR(unpondedConcreteVolume(180.0f), 0.136931, 0.000001);
}

// The load tables and the lost-formwork forms offer the catalogue's classes but R180.
TEST(Catalogue, FireClassesToR120) {
    ASSERT_EQ(kFireClassesToR120.size(), 4u);
    const char* texts[] = {"30 min", "60 min", "90 min", "120 min"};
    const std::int16_t values[] = {30, 60, 90, 120};
    for (std::size_t i = 0; i < kFireClassesToR120.size(); ++i) {
        EXPECT_EQ(kFireClassesToR120[i].text, texts[i]);
        EXPECT_EQ(kFireClassesToR120[i].value, values[i]);
    }
}

} // namespace
} // namespace korvent
