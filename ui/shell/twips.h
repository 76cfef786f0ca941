#pragma once

#include <QRect>

// Form positions and sizes are designed in twips for a 1024 x 768 screen, where a pixel is
// 15 twips.
namespace korvent::ui {

inline constexpr int kTwipsPerPixel = 15;

// Whole pixels for a length in twips, halves away from zero.
constexpr int twipsToPixels(int twips) {
    const int half = kTwipsPerPixel / 2;
    return (twips >= 0 ? twips + half : twips - half) / kTwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace korvent::ui
