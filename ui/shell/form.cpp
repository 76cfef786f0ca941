#include "ui/shell/form.h"

#include "ui/shell/twips.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>

namespace korvent::ui {

Form::Form(Navigator& navigator) : navigator_(navigator) {}

void Form::place(int left, int top, int width, int height) {
    placement_ = twipsRect(left, top, width, height);
    // A form that places itself again once framed (a layout chosen by its results) moves its
    // frame with it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        frame != nullptr && !maximised_) {
        frame->setFixedSize(placement_.size());
        frame->setGeometry(placement_);
    }
}

void Form::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    button->setDefault(true);
}

void Form::keyPressEvent(QKeyEvent* event) {
    const auto press = [event](QPushButton* button) {
        if (button == nullptr || !button->isEnabled() || !button->isVisible()) {
            return false;
        }
        event->accept();
        button->click();
        return true;
    };
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (press(focused != nullptr ? focused : defaultButton_)) {
            return;
        }
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        press(cancelButton_)) {
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace korvent::ui
