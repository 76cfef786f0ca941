#include "ui/shell/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace korvent::ui {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

MessageBoxMessages& messageBoxes() {
    static MessageBoxMessages boxes;
    return boxes;
}

Messages*& activeSink() {
    static Messages* sink = &messageBoxes();
    return sink;
}

} // namespace

void MessageBoxMessages::show(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, fromUtf8(title.empty() ? kProgramTitle : title),
                    fromUtf8(text), QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box.exec();
}

Answer MessageBoxMessages::ask(const Question& question) {
    QMessageBox box(QMessageBox::Question, fromUtf8(kProgramTitle), fromUtf8(question.text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.button(QMessageBox::Save)->setText(fromUtf8(question.accept));
    box.button(QMessageBox::Discard)->setText(fromUtf8(question.decline));
    box.button(QMessageBox::Cancel)->setText(fromUtf8(question.cancel));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Accept;
    case QMessageBox::Discard:
        return Answer::Decline;
    default:
        return Answer::Cancel;
    }
}

Messages& messages() {
    return *activeSink();
}

Messages* setMessages(Messages* sink) {
    Messages* previous = activeSink();
    activeSink() = sink != nullptr ? sink : &messageBoxes();
    return previous;
}

} // namespace korvent::ui
