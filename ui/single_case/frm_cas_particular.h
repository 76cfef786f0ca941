#pragma once

#include "calc/single_case.h"
#include "ui/shell/design_inputs.h"
#include "ui/shell/form.h"
#include "ui/widgets/controls.h"

class QGroupBox;
class QHBoxLayout;

namespace korvent::ui {

// The input form of the single case.
class FrmCasParticular : public Form, public DesignInputs {
    Q_OBJECT

public:
    explicit FrmCasParticular(Navigator& navigator);

    // What the user chose and typed, as the calculation reads it.
    calc::SingleCaseForm inputs() const;

    designs::Calculation calculation() const override { return designs::Calculation::SingleCase; }
    designs::Entries designEntries() const override { return designs::entriesOf(inputs()); }
    void placeDesignEntries(const designs::Entries& entries) override;

private:
    // The builders of the constructor, in the order the controls are made (the tab order).
    QGroupBox* buildSheetFrame();
    QGroupBox* buildShearBondFrame();
    QGroupBox* buildSlabFrame();
    QGroupBox* buildFloorFinishFrame();
    QGroupBox* buildBuildingFrame();
    QGroupBox* buildCoefficientsFrame();
    QHBoxLayout* buildButtonRow();
    void cmdOKClick();

    SlabControls slab_;
    QLineEdit* txtM_;
    QLineEdit* txtK_;
};

} // namespace korvent::ui
