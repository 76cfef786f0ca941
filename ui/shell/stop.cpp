#include "ui/shell/stop.h"

#include "ui/shell/message_box.h"

#include <QComboBox>
#include <QLineEdit>

namespace korvent::ui {

void applyStopToForm(QWidget& form, const calc::Stop& stop) {
    for (const auto& [control, text] : stop.setTexts) {
        const QString name = QString::fromStdString(control);
        if (auto* box = form.findChild<QLineEdit*>(name)) {
            box->setText(QString::fromStdString(text));
        } else if (auto* list = form.findChild<QComboBox*>(name)) {
            list->setCurrentIndex(-1);
            list->setEditText(QString::fromStdString(text));
        }
    }
    for (const std::string& control : stop.clearedLists) {
        if (auto* list = form.findChild<QComboBox*>(QString::fromStdString(control))) {
            list->setCurrentIndex(-1);
        }
    }
    if (stop.focus.empty()) {
        return;
    }
    if (auto* control = form.findChild<QWidget*>(QString::fromStdString(stop.focus))) {
        control->setFocus();
    }
}

bool showMessagesAndStop(QWidget& form, const calc::Outcome& outcome) {
    for (const std::string& text : outcome.messages) {
        messages().show(text);
    }
    if (outcome.stop) {
        applyStopToForm(form, *outcome.stop);
        return true;
    }
    return false;
}

} // namespace korvent::ui
