#pragma once

#include "ui/shell/form.h"

class QLineEdit;

namespace korvent::ui {

// The unit prices of the cost estimate. Only ever hidden, so the prices typed stay for the run.
class FrmPreusUt : public Form {
    Q_OBJECT

public:
    explicit FrmPreusUt(Navigator& navigator);

private:
    void cmdContinuarClick();

    QLineEdit* txtXapa_;
    QLineEdit* txtArmadura_;
    QLineEdit* txtFormigo_;
};

} // namespace korvent::ui
