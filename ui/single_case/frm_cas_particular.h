#pragma once

#include "calc/single_case.h"
#include "ui/shell/form.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace korvent::ui {

// The input form of the single case.
class FrmCasParticular : public Form {
    Q_OBJECT

public:
    explicit FrmCasParticular(Navigator& navigator);

    // What the user chose and typed, as the calculation reads it.
    calc::SingleCaseForm inputs() const;

private:
    void cmdOKClick();

    QComboBox* cboEspesorXapa_;
    QComboBox* cboFyap_;
    QComboBox* cboFck_;
    QComboBox* cboH_;
    QComboBox* cboFoc_;
    QComboBox* cboFyk_;
    QLineEdit* txtLlum_;
    QLineEdit* txtPAV_;
    QLineEdit* txtM_;
    QLineEdit* txtK_;
    QRadioButton* optSimple_;
    QRadioButton* optDoble_;
    QRadioButton* optTriple_;
    QRadioButton* optAB_;
    QRadioButton* optCD_;
    QRadioButton* optE_;
};

} // namespace korvent::ui
