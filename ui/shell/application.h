#pragma once

#include <QApplication>

// The program's application object.
namespace korvent::ui {

// Delivers every event as QApplication does, but an exception that a handler lets through (a
// calculation, a save) is shown as a message box instead of ending the program: the forms stay
// as they were.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace korvent::ui
