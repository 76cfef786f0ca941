/*
 * Wraps the platform's style so that every focus frame is a one-pixel dotted rectangle in the
 * palette's text colour, and a focused push button gets one inside its edge. Push buttons with a
 * caption are widened so that this frame clears the text. installFocusFrameStyle makes the style
 * the application's.
 */
#include "ui/widgets/focus_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QStyleOption>
#include <algorithm>

namespace korvent::ui {

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A dotted line one pixel wide just inside the rectangle the style gives for the focus.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen outlines width + 1 by height + 1 pixels, so the rectangle is shrunk by one
    // to stay inside.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion marks a focused push button only by a faint outline: the frame goes inside it.
    if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
        QStyleOptionFocusRect frame;
        // The button option's common fields, state and palette included, are copied first, then
        // the style's focus rectangle is taken. Drawing through proxy() makes the dotted frame
        // above draw it.
        frame.QStyleOption::operator=(*option);
        frame.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        proxy()->drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }
}

QSize FocusFrameStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                        const QSize& size, const QWidget* widget) const {
    QSize contents = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (type == CT_PushButton && button != nullptr && !button->text.isEmpty()) {
        // For example, a caption 60 pixels wide makes the button at least 84 pixels wide.
        contents.setWidth(std::max(contents.width(), size.width() + 2 * kCaptionSide));
    }
    return contents;
}

void installFocusFrameStyle() {
    // The application takes ownership of the style.
    QApplication::setStyle(new FocusFrameStyle);
}

} // namespace korvent::ui
