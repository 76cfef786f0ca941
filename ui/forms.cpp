#include "ui/forms.h"

#include "ui/frm_brenic.h"
#include "ui/frm_cas_particular.h"
#include "ui/frm_costos.h"
#include "ui/frm_decidir.h"
#include "ui/frm_esquema.h"
#include "ui/frm_malles.h"
#include "ui/frm_preus_ut.h"
#include "ui/frm_result_cas_particular.h"
#include "ui/frm_taula.h"
#include "ui/frm_taules.h"
#include "ui/frm_xapa4.h"
#include "ui/report_window.h"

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
    FormRegistry forms = shellForms();
    forms.add<FrmCasParticular>(QStringLiteral("frmCasParticular"));
    forms.add<FrmResultCasParticular>(QStringLiteral("frmResultCasParticular"));
    forms.add<FrmMalles>(QStringLiteral("frmMalles"));
    forms.add<FrmPreusUt>(QStringLiteral("frmPreusUt"));
    forms.add<FrmCostos>(QStringLiteral("frmCostos"));
    for (const ReportWindowDesign& design :
         {frmInformeDesign(), frmInformeEncPerdutDesign(), frmInformQDesign()}) {
        forms.add(QString::fromUtf8(design.name), [design](Navigator& navigator) {
            return std::make_unique<ReportWindow>(navigator, design);
        });
    }
    forms.add<FrmTaules>(QStringLiteral("frmTaules"));
    for (const calc::TableForm table :
         {calc::kLoadForm, calc::kNegativeForm, calc::kPositiveForm, calc::kDiameterForm}) {
        forms.add(
            QString::fromLatin1(calc::kTableFormNames[static_cast<std::size_t>(table)]),
            [table](Navigator& navigator) { return std::make_unique<FrmTaula>(navigator, table); });
    }
    return forms;
}

} // namespace korvent::ui
