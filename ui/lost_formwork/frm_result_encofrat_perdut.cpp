#include "ui/lost_formwork/frm_result_encofrat_perdut.h"

#include "reports/lost_formwork_report.h"
#include "ui/shell/form_names.h"

namespace korvent::ui {

FrmResultEncofratPerdut::FrmResultEncofratPerdut(Navigator& navigator)
    : LostFormworkResultForm(
          navigator, {.name = form_name::frmResultEncofratPerdut,
                      .inputForm = form_name::frmEncofratPerdut,
                      .reportForm = form_name::frmInformeEncPerdut,
                      .writeReport = reports::writeLostFormworkReport,
                      .caption = QStringLiteral(
                          "CASO PARTICULAR ENCOFRADO PERDIDO: Resultados para la Losa Proyectada"),
                      .toolTipG = {},
                      .toolTipVolum = {}}) {
    place(3540, 390, 8310, 9600);
}

} // namespace korvent::ui
