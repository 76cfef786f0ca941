#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

// Reaching the controls of a form by their object names, as the screen suites do.
namespace korvent::ui::testing {

// The control `name` of class W on `form`; a missing control ends the run, as no test can go on.
template <class W> W* child(QWidget* form, const QString& name) {
    W* widget = form->findChild<W*>(name);
    if (widget == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return widget;
}

// Clicks the button `button` of `form` with the left mouse button.
inline void click(QWidget* form, const char* button) {
    QTest::mouseClick(child<QPushButton>(form, QString::fromUtf8(button)), Qt::LeftButton);
}

// The text of the label `name` of `form`.
inline QString caption(QWidget* form, const char* name) {
    return child<QLabel>(form, QString::fromUtf8(name))->text();
}

} // namespace korvent::ui::testing
