#include "ui/shell/display_mode.h"

#include <cmath>

namespace korvent::ui {

DisplaySettings::~DisplaySettings() = default;
ScreenSource::~ScreenSource() = default;

ScreenMeasure ScreenMeasure::fromPixels(int width, int height) {
    constexpr double twipsPerPixel = 15.0;
    return {width * twipsPerPixel, height * twipsPerPixel, twipsPerPixel, twipsPerPixel};
}

std::int32_t screenPixels(double twips, double twipsPerPixel) {
    const auto divisor = static_cast<std::int64_t>(std::nearbyint(twipsPerPixel));
    if (divisor == 0) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::nearbyint(twips)) / divisor);
}

#ifndef _WIN32

namespace {

// A system whose display mode the program does not switch: the current mode is the only one.
class FixedDisplaySettings final : public DisplaySettings {
public:
    explicit FixedDisplaySettings(const ScreenSource& screen) : screen_(screen) {}

    bool switchesModes() const override { return false; }

    bool enumerate(std::uint32_t modeNumber, DisplayMode& mode) override {
        if (modeNumber != 0) {
            return false;
        }
        const ScreenMeasure m = screen_.measure();
        mode.fields = kModeWidthAndHeight;
        mode.pelsWidth = static_cast<std::uint32_t>(screenPixels(m.widthTwips, m.twipsPerPixelX));
        mode.pelsHeight = static_cast<std::uint32_t>(screenPixels(m.heightTwips, m.twipsPerPixelY));
        return true;
    }

    std::int32_t change(const DisplayMode& /*mode*/, std::uint32_t /*flags*/) override {
        return kChangeFailed;
    }

private:
    const ScreenSource& screen_;
};

} // namespace

std::unique_ptr<DisplaySettings> systemDisplaySettings(const ScreenSource& screen) {
    return std::make_unique<FixedDisplaySettings>(screen);
}

#endif

} // namespace korvent::ui
