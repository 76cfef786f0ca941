#pragma once

#include <QProxyStyle>

namespace korvent::ui {

// The platform's style with a focus frame drawn on whatever control has the focus, whether it
// came there by the keyboard or by the mouse, in the control's text colour: on a button or an
// option button the user sees what Enter or Space will press.
class FocusFrameStyle final : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Makes the focus frame style, over the platform's style, the program's style.
void installFocusFrameStyle();

} // namespace korvent::ui
