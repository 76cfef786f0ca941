#pragma once

#include "ui/shell/display_mode.h"

namespace korvent::ui {

// The primary screen as Qt reports it, in device pixels.
class QtScreenSource final : public ScreenSource {
public:
    ScreenMeasure measure() const override;
};

} // namespace korvent::ui
