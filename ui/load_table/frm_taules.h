#pragma once

#include "calc/load_table.h"
#include "ui/shell/form.h"
#include "ui/widgets/controls.h"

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

    SheetAndConcrete controls_;
    QLineEdit* txtM_;
    QLineEdit* txtK_;
};

} // namespace korvent::ui
