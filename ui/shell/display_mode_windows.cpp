#ifdef _WIN32

#include "ui/shell/display_mode.h"

#include <cstdint>

namespace {

// The display-mode record of the Windows display-settings service, ANSI layout.
struct DevModeA {
    char dmDeviceName[32];
    std::uint16_t dmSpecVersion;
    std::uint16_t dmDriverVersion;
    std::uint16_t dmSize;
    std::uint16_t dmDriverExtra;
    std::uint32_t dmFields;
    std::int32_t dmPositionX; // for a display device this union holds its position
    std::int32_t dmPositionY;
    std::uint32_t dmDisplayOrientation;
    std::uint32_t dmDisplayFixedOutput;
    std::int16_t dmColor;
    std::int16_t dmDuplex;
    std::int16_t dmYResolution;
    std::int16_t dmTTOption;
    std::int16_t dmCollate;
    char dmFormName[32];
    std::uint16_t dmLogPixels;
    std::uint32_t dmBitsPerPel;
    std::uint32_t dmPelsWidth;
    std::uint32_t dmPelsHeight;
    std::uint32_t dmDisplayFlags;
    std::uint32_t dmDisplayFrequency;
    std::uint32_t dmICMMethod;
    std::uint32_t dmICMIntent;
    std::uint32_t dmMediaType;
    std::uint32_t dmDitherType;
    std::uint32_t dmReserved1;
    std::uint32_t dmReserved2;
    std::uint32_t dmPanningWidth;
    std::uint32_t dmPanningHeight;
};
static_assert(sizeof(DevModeA) == 156);

} // namespace

// User32's display-settings service.
extern "C" __declspec(dllimport) int __stdcall EnumDisplaySettingsA(const char* deviceName,
                                                                    unsigned long modeNumber,
                                                                    DevModeA* mode);
extern "C" __declspec(dllimport) long __stdcall ChangeDisplaySettingsA(DevModeA* mode,
                                                                       unsigned long flags);

namespace korvent::ui {

namespace {

class WindowsDisplaySettings final : public DisplaySettings {
public:
    bool switchesModes() const override { return true; }

    bool enumerate(std::uint32_t modeNumber, DisplayMode& mode) override {
        DevModeA record{};
        record.dmSize = sizeof(DevModeA);
        if (EnumDisplaySettingsA(nullptr, modeNumber, &record) == 0) {
            return false;
        }
        mode.fields = record.dmFields;
        mode.bitsPerPel = record.dmBitsPerPel;
        mode.pelsWidth = record.dmPelsWidth;
        mode.pelsHeight = record.dmPelsHeight;
        mode.displayFrequency = record.dmDisplayFrequency;
        return true;
    }

    std::int32_t change(const DisplayMode& mode, std::uint32_t flags) override {
        DevModeA record{};
        record.dmSize = sizeof(DevModeA);
        record.dmFields = mode.fields;
        record.dmBitsPerPel = mode.bitsPerPel;
        record.dmPelsWidth = mode.pelsWidth;
        record.dmPelsHeight = mode.pelsHeight;
        record.dmDisplayFrequency = mode.displayFrequency;
        return static_cast<std::int32_t>(ChangeDisplaySettingsA(&record, flags));
    }
};

} // namespace

std::unique_ptr<DisplaySettings> systemDisplaySettings(const ScreenSource& /*screen*/) {
    return std::make_unique<WindowsDisplaySettings>();
}

} // namespace korvent::ui

#endif
