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
    // A push button with a caption is at least wide enough for kCaptionSide pixels on each side
    // of its caption, so that the frame inside its edge never crosses a letter.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
};

// Pixels between a push button's edge and its caption, on each side, room for its focus frame.
inline constexpr int kCaptionSide = 12;

// Makes the focus frame style, over the platform's style, the program's style.
void installFocusFrameStyle();

} // namespace korvent::ui
