#pragma once

#include "ui/lost_formwork/lost_formwork_forms.h"

namespace korvent::ui {

// The results of the lost-formwork reinforcement design.
class FrmResultEncofratPerdut : public LostFormworkResultForm {
    Q_OBJECT

public:
    explicit FrmResultEncofratPerdut(Navigator& navigator);
};

} // namespace korvent::ui
