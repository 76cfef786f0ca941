#pragma once

#include "ui/shell/form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>

// Reaching the controls of a form by their object names, and the slabs the screen suites enter
// as a user does.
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

// 0.8 mm sheet of 280 N/mm², C25, one span of 3 m, R60, category A o B, fyk 400, entered in
// frmCasParticular; the depth is left to the caller.
inline void enterDeck08C25OneSpan3mR60(Form* input) {
    child<QComboBox>(input, "cboEspesorXapa")->setCurrentIndex(0);
    child<QComboBox>(input, "cboFyap")->setCurrentIndex(1);
    child<QComboBox>(input, "cboFck")->setCurrentIndex(0);
    child<QRadioButton>(input, "optSimple")->setChecked(true);
    QTest::keyClicks(child<QLineEdit>(input, "txtLlum"), "3");
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(1);
    child<QRadioButton>(input, "optAB")->setChecked(true);
    child<QComboBox>(input, "cboFyk")->setCurrentIndex(0);
}

// enterDeck08C25OneSpan3mR60 at 120 mm.
inline void enterDeck08C25H120OneSpan3mR60(Form* input) {
    enterDeck08C25OneSpan3mR60(input);
    child<QComboBox>(input, "cboH")->setCurrentIndex(0);
}

// 0.8 mm sheet of 280 N/mm², C25, two spans of 3 m, floor finish 1 kN/m², R60, category A or B,
// fyk 500, L/400, entered in frmEncofratPerdut or frmQ; the depth and the form's own inputs are
// left to the caller.
inline void enterDeck08C25TwoSpans3mR60(Form* input) {
    child<QComboBox>(input, "cboEspesorXapa")->setCurrentIndex(0);
    child<QComboBox>(input, "cboFyap")->setCurrentIndex(1);
    child<QComboBox>(input, "cboFck")->setCurrentIndex(0);
    child<QRadioButton>(input, "optDoble")->setChecked(true);
    QTest::keyClicks(child<QLineEdit>(input, "txtLlum"), "3");
    QTest::keyClicks(child<QLineEdit>(input, "txtPAV"), "1");
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(1);
    child<QRadioButton>(input, "optAB")->setChecked(true);
    child<QComboBox>(input, "cboFyk")->setCurrentIndex(1);
    QTest::keyClicks(child<QLineEdit>(input, "txtDeform"), "400");
}

// enterDeck08C25TwoSpans3mR60 at 150 mm.
inline void enterDeck08C25H150TwoSpans3mR60(Form* input) {
    enterDeck08C25TwoSpans3mR60(input);
    child<QComboBox>(input, "cboH")->setCurrentIndex(3);
}

} // namespace korvent::ui::testing
