#include "ui/forms.h"

#include "ui/frm_brenic.h"
#include "ui/frm_decidir.h"
#include "ui/frm_esquema.h"
#include "ui/frm_xapa4.h"

namespace korvent::ui {

FormRegistry shellForms() {
    FormRegistry forms;
    forms.add<FrmXapa4>(QStringLiteral("frmXapa4"));
    forms.add<FrmEsquema>(QStringLiteral("frmEsquema"));
    forms.add<FrmBrenic>(QStringLiteral("frmBrenic"));
    forms.add<FrmDecidir>(QStringLiteral("frmDecidir"));
    return forms;
}

FormRegistry programForms() {
    return shellForms();
}

} // namespace korvent::ui
