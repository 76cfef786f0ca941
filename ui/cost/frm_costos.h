#pragma once

#include "calc/cost_estimate.h"
#include "ui/shell/form.h"

class QTableWidget;

namespace korvent::ui {

// The approximate cost of the slab per m²: quantities, unit prices, subtotals and the total.
class FrmCostos : public Form {
    Q_OBJECT

public:
    explicit FrmCostos(Navigator& navigator);

    void showTable(const calc::CostTable& table);

protected:
    // Esc closes the estimate as its close box does, back to the results.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableWidget* grid1_;
    QTableWidget* grid2_;
};

} // namespace korvent::ui
