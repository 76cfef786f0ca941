#pragma once

#include "ui/lost_formwork/lost_formwork_forms.h"

namespace korvent::ui {

// The results of the lost-formwork maximum load.
class FrmResultQ : public LostFormworkResultForm {
    Q_OBJECT

public:
    explicit FrmResultQ(Navigator& navigator);
};

} // namespace korvent::ui
