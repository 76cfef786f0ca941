#pragma once

#include "calc/lost_formwork_design.h"
#include "ui/lost_formwork/lost_formwork_forms.h"

class QLineEdit;

namespace korvent::ui {

// The input form of the lost-formwork reinforcement design: the slab and the imposed load.
class FrmEncofratPerdut : public LostFormworkInputForm {
    Q_OBJECT

public:
    explicit FrmEncofratPerdut(Navigator& navigator);

    // What the user chose and typed, as the calculation reads it.
    calc::LostFormworkForm inputs() const;

    designs::Calculation calculation() const override { return designs::Calculation::LostFormwork; }
    designs::Entries designEntries() const override { return designs::entriesOf(inputs()); }
    void placeDesignEntries(const designs::Entries& entries) override;

private:
    calc::LostFormworkResult calculate() override;

    QLineEdit* txtQmax_;
};

} // namespace korvent::ui
