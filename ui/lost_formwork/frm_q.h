#pragma once

#include "calc/maximum_load.h"
#include "ui/lost_formwork/lost_formwork_forms.h"

class QLineEdit;

namespace korvent::ui {

// The input form of the lost-formwork maximum load: the slab and the reinforcement to place.
// Its numbers are written with the decimal comma; it has a close box.
class FrmQ : public LostFormworkInputForm {
    Q_OBJECT

public:
    explicit FrmQ(Navigator& navigator);

    // What the user chose and typed, as the calculation reads it.
    calc::MaximumLoadForm inputs() const;

    designs::Calculation calculation() const override { return designs::Calculation::MaximumLoad; }
    designs::Entries designEntries() const override { return designs::entriesOf(inputs()); }
    void placeDesignEntries(const designs::Entries& entries) override;

private:
    calc::LostFormworkResult calculate() override;

    QLineEdit* txtFipos_;
    QLineEdit* txtAneg_;
};

} // namespace korvent::ui
