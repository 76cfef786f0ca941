#include "ui/lost_formwork/frm_encofrat_perdut.h"

#include "ui/shell/form_names.h"
#include "ui/shell/navigator.h"
#include "ui/widgets/controls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace korvent::ui {

FrmEncofratPerdut::FrmEncofratPerdut(Navigator& navigator)
    : LostFormworkInputForm(
          navigator, {.name = form_name::frmEncofratPerdut,
                      .resultForm = form_name::frmResultEncofratPerdut,
                      .caption = QStringLiteral("CÁLCULO DEL FORJADO COMO ENCOFRADO PERDIDO"),
                      .decimalKey = DecimalKey::ToPoint,
                      .depthFiltered = true}) {
    place(585, 50, 13995, 10200);
    QGroupBox* fraQmax = frame(this, "fraQmax", QStringLiteral("Sobrecarga de Uso (sin mayorar)"));
    txtQmax_ = numericBox(fraQmax, "txtQmax", 5, decimalKey());
    txtQmax_->setToolTip(QStringLiteral("Sobrecarga, Q"));
    txtQmax_->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout(fraQmax);
    row->addWidget(txtQmax_, 1);
    row->addWidget(new QLabel(QStringLiteral("kN/m²"), fraQmax));
    addOwnFrame(fraQmax);
}

calc::LostFormworkForm FrmEncofratPerdut::inputs() const {
    calc::LostFormworkForm f;
    static_cast<calc::LostFormworkSlabControls&>(f) = slabControls();
    f.txtQmax = txtQmax_->text().toStdString();
    return f;
}

void FrmEncofratPerdut::placeDesignEntries(const designs::Entries& entries) {
    const calc::LostFormworkForm form = designs::lostFormworkForm(entries);
    placeSlabControls(form);
    txtQmax_->setText(QString::fromStdString(form.txtQmax));
}

calc::LostFormworkResult FrmEncofratPerdut::calculate() {
    return calc::calculateLostFormwork(inputs(), navigator().state());
}

} // namespace korvent::ui
