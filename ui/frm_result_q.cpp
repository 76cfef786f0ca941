#include "ui/frm_result_q.h"

#include "reports/maximum_load_report.h"

namespace korvent::ui {

FrmResultQ::FrmResultQ(Navigator& navigator)
    : LostFormworkResultForm(
          navigator, {.name = "frmResultQ",
                      .inputForm = "frmQ",
                      .reportForm = "frmInformQ",
                      .writeReport = reports::WriteMaximumLoadReport,
                      .caption = QStringLiteral(
                          "SOBRECARGA MÁXIMA ENCOFRADO PERDIDO: Resultado Sobrecarga Máxima "),
                      .toolTipG = QStringLiteral("Peso propio total de la losa por m² útil"),
                      .toolTipVolum = QStringLiteral("Dispendio de Hormigón de la losa")}) {
    place(3540, 390, 8310, 9600);
}

} // namespace korvent::ui
