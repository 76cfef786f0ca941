#pragma once

#include "calc/load_table.h"
#include "ui/shell/design_inputs.h"
#include "ui/shell/form.h"
#include "ui/widgets/controls.h"

namespace korvent::ui {

// The input form of the load tables.
class FrmTaules : public Form, public DesignInputs {
    Q_OBJECT

public:
    explicit FrmTaules(Navigator& navigator);

    // What the user chose, as the calculation reads it.
    calc::LoadTableForm inputs() const;

    designs::Calculation calculation() const override { return designs::Calculation::LoadTable; }
    designs::Entries designEntries() const override { return designs::entriesOf(inputs()); }
    void placeDesignEntries(const designs::Entries& entries) override {
        placeSheetAndConcrete(designs::loadTableForm(entries), controls_);
    }

private:
    void cmdOKClick();

    SheetAndConcrete controls_;
    QLineEdit* txtM_;
    QLineEdit* txtK_;
};

} // namespace korvent::ui
