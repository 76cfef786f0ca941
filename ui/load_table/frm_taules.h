#pragma once

#include "calc/load_table.h"
#include "ui/shell/form.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace korvent::ui {

// The input form of the load tables.
class FrmTaules : public Form {
    Q_OBJECT

public:
    explicit FrmTaules(Navigator& navigator);

    // What the user chose, as the calculation reads it.
    calc::LoadTableForm inputs() const;

private:
    void cmdOKClick();

    QComboBox* cboEspesorXapa_;
    QComboBox* cboFyap_;
    QComboBox* cboFck_;
    QComboBox* cboFoc_;
    QComboBox* cboFyk_;
    QLineEdit* txtM_;
    QLineEdit* txtK_;
    QRadioButton* optSimple_;
    QRadioButton* optDoble_;
    QRadioButton* optTriple_;
};

} // namespace korvent::ui
