#pragma once

#include "ui/shell/form.h"

class QRadioButton;

namespace korvent::ui {

// The chooser of the kind of calculation; "Continuar" opens the input form of the one chosen.
class FrmDecidir : public Form {
    Q_OBJECT

public:
    explicit FrmDecidir(Navigator& navigator);

private:
    void cmdContinuarClick();

    QRadioButton* optCasParticular_;
    QRadioButton* optTaules_;
    QRadioButton* optEncofratPerdut_;
    QRadioButton* optQ_;
};

} // namespace korvent::ui
