#include "art/form_drawings.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace korvent::art {
namespace {

// The rows of `image` that hold a pixel of `colour` (to within 12 levels of each channel).
std::vector<int> rowsHolding(const QImage& image, QColor colour) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 12 &&
                std::abs(c.green() - colour.green()) <= 12 &&
                std::abs(c.blue() - colour.blue()) <= 12) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// The splash picture at the sizes the forms show it (frmBrenic's small one, the report windows'
// product picture, frmXapa4's whole form): its subtitle stands clear above the slab, which once
// covered it on the small picture.
class SplashPicture : public ::testing::TestWithParam<QSize> {};

TEST_P(SplashPicture, ShowsItsSubtitleAboveTheSlab) {
    const QImage image = splashPicture(GetParam()).toImage();
    ASSERT_EQ(image.size(), GetParam());
    const std::vector<int> subtitle = rowsHolding(image, QColor(200, 215, 240));
    const std::vector<int> concrete = rowsHolding(image, QColor(196, 196, 188));
    ASSERT_FALSE(subtitle.empty());
    ASSERT_FALSE(concrete.empty());
    // Type of 10 pixels or more: its letters span some 7 rows.
    EXPECT_GE(subtitle.back() - subtitle.front(), 6);
    EXPECT_LT(subtitle.back(), concrete.front());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SplashPicture,
                         ::testing::Values(QSize(320, 120), QSize(270, 100), QSize(640, 479)));

} // namespace
} // namespace korvent::art
