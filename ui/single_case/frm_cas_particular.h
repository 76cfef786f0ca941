#pragma once

#include "calc/single_case.h"
#include "ui/shell/form.h"
#include "ui/widgets/controls.h"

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

    SlabControls slab_;
    QLineEdit* txtM_;
    QLineEdit* txtK_;
};

} // namespace korvent::ui
