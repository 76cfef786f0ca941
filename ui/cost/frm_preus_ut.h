#pragma once

#include "calc/cost_estimate.h"
#include "ui/shell/form.h"

class QLineEdit;

namespace korvent::ui {

// The unit prices of the cost estimate. Only ever hidden, so the prices typed stay for the run.
class FrmPreusUt : public Form {
    Q_OBJECT

public:
    explicit FrmPreusUt(Navigator& navigator);

    // The three prices as typed.
    calc::PriceForm prices() const;
    // Puts the three prices into their boxes, as typed.
    void placePrices(const calc::PriceForm& prices);

private:
    void cmdContinuarClick();

    QLineEdit* txtXapa_;
    QLineEdit* txtArmadura_;
    QLineEdit* txtFormigo_;
};

} // namespace korvent::ui
