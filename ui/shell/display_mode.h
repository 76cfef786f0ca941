#pragma once

#include <cstdint>
#include <memory>

// The display mode of the screen: measured at start, switched to 1024 x 768 for the run and
// switched back at the end. The operating system's display-settings service sits behind
// DisplaySettings; the screen's size behind ScreenSource, so both can be replaced.
namespace korvent::ui {

// The fields of a display mode the program uses.
struct DisplayMode {
    std::uint32_t fields = 0; // which of the fields below are set (kModeWidth, kModeHeight, ...)
    std::uint32_t bitsPerPel = 0;
    std::uint32_t pelsWidth = 0;  // pixels
    std::uint32_t pelsHeight = 0; // pixels
    std::uint32_t displayFrequency = 0;
};

inline constexpr std::uint32_t kModeBitsPerPel = 0x40000;
inline constexpr std::uint32_t kModeWidth = 0x80000;
inline constexpr std::uint32_t kModeHeight = 0x100000;
inline constexpr std::uint32_t kModeFrequency = 0x400000;
inline constexpr std::uint32_t kModeWidthAndHeight = kModeWidth | kModeHeight; // &H180000

// Return codes of a change of display mode.
inline constexpr std::int32_t kChangeSuccessful = 0;
inline constexpr std::int32_t kChangeFailed = -1;

class DisplaySettings {
public:
    virtual ~DisplaySettings();
    // Whether this service can switch the display mode at all. One that cannot leaves the
    // screen as it is, and the program announces no change of mode.
    virtual bool switchesModes() const = 0;
    // Mode number `modeNumber` of the current display device into `mode`; false past the last.
    virtual bool enumerate(std::uint32_t modeNumber, DisplayMode& mode) = 0;
    // Switches to the fields of `mode` named by its field mask; `flags` 0 is a dynamic change,
    // not stored in the system settings. Returns kChangeSuccessful or a negative code.
    virtual std::int32_t change(const DisplayMode& mode, std::uint32_t flags) = 0;
};

// The screen as the system reports it: its size in twips and the twips per pixel.
struct ScreenMeasure {
    double widthTwips = 0.0;
    double heightTwips = 0.0;
    double twipsPerPixelX = 0.0;
    double twipsPerPixelY = 0.0;

    // A screen of `width` x `height` pixels at 15 twips per pixel.
    static ScreenMeasure fromPixels(int width, int height);
};

class ScreenSource {
public:
    virtual ~ScreenSource();
    virtual ScreenMeasure measure() const = 0;
};

// Whole pixels of a screen length: both values rounded to whole numbers (halves to even), then
// divided as integers.
std::int32_t screenPixels(double twips, double twipsPerPixel);

// The display-settings service of the system the program runs on: the real one on Windows;
// elsewhere the screen cannot be switched, so the only mode is the current one, every change
// reports kChangeFailed without touching the screen, and switchesModes() is false.
std::unique_ptr<DisplaySettings> systemDisplaySettings(const ScreenSource& screen);

} // namespace korvent::ui
