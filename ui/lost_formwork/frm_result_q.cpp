#include "ui/lost_formwork/frm_result_q.h"

#include "reports/maximum_load_report.h"
#include "ui/shell/form_names.h"

namespace korvent::ui {

FrmResultQ::FrmResultQ(Navigator& navigator)
    : LostFormworkResultForm(
          navigator, {.name = form_name::frmResultQ,
                      .inputForm = form_name::frmQ,
                      .reportForm = form_name::frmInformQ,
                      .writeReport = reports::writeMaximumLoadReport,
                      .caption = QStringLiteral(
                          "SOBRECARGA MÁXIMA ENCOFRADO PERDIDO: Resultado Sobrecarga Máxima "),
                      .toolTipG = QStringLiteral("Peso propio total de la losa por m² útil"),
                      .toolTipVolum = QStringLiteral("Dispendio de Hormigón de la losa")}) {
    place(3540, 390, 8310, 9600);
}

} // namespace korvent::ui
