#pragma once

#include "ui/shell/form.h"

namespace korvent::ui {

// The third splash: the product and the standards the program follows, until "ACEPTAR".
class FrmBrenic : public Form {
    Q_OBJECT

public:
    explicit FrmBrenic(Navigator& navigator);
};

} // namespace korvent::ui
