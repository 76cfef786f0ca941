#include "ui/shell/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace korvent::ui {

ScreenMeasure QtScreenSource::measure() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    const auto twipsPerPixel = [](double dotsPerInch) {
        return dotsPerInch > 0.0 ? std::max(1.0, std::round(1440.0 / dotsPerInch)) : 15.0;
    };
    const double tppX = twipsPerPixel(screen->logicalDotsPerInchX());
    const double tppY = twipsPerPixel(screen->logicalDotsPerInchY());
    return {pixels.width() * tppX, pixels.height() * tppY, tppX, tppY};
}

} // namespace korvent::ui
