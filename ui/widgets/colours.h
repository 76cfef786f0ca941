#pragma once

#include <QColor>
#include <cstdint>

namespace korvent::ui {

// A colour written as the forms' designs give it, &H00BBGGRR.
inline QColor bgrColour(std::uint32_t bbggrr) {
    return QColor::fromRgb(static_cast<int>(bbggrr & 0xFFu),
                           static_cast<int>((bbggrr >> 8) & 0xFFu),
                           static_cast<int>((bbggrr >> 16) & 0xFFu));
}

} // namespace korvent::ui
