#include "ui/lost_formwork/frm_q.h"

#include "ui/shell/form_names.h"
#include "ui/shell/navigator.h"
#include "ui/widgets/controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace korvent::ui {

FrmQ::FrmQ(Navigator& navigator)
    : LostFormworkInputForm(navigator, {.name = form_name::frmQ,
                                        .resultForm = form_name::frmResultQ,
                                        .caption = QStringLiteral(
                                            "CÁLCULO DE LA SOBRECARGA MÁXIMA ENCOFRADO PERDIDO"),
                                        .decimalKey = DecimalKey::ToComma,
                                        .depthFiltered = false}) {
    place(585, 50, 13995, 10080);
    setBorder(Border::FixedWithCloseBox);
    QGroupBox* fraArmat = frame(this, "fraArmat", QStringLiteral("Armado a colocar"));
    txtAneg_ = numericBox(fraArmat, "txtAneg", 6, decimalKey());
    txtAneg_->setAlignment(Qt::AlignCenter);
    txtFipos_ = numericBox(fraArmat, "txtFipos", 2, decimalKey());
    txtFipos_->setToolTip(QStringLiteral("entre 6 y 25 mm"));
    txtFipos_->setAlignment(Qt::AlignCenter);
    auto* grid = new QGridLayout(fraArmat);
    grid->addWidget(new QLabel(QStringLiteral("Negativos"), fraArmat), 0, 0);
    grid->addWidget(txtAneg_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm²/m"), fraArmat), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Positivos  φ"), fraArmat), 1, 0);
    grid->addWidget(txtFipos_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm/onda"), fraArmat), 1, 2);
    addOwnFrame(fraArmat);
}

calc::MaximumLoadForm FrmQ::inputs() const {
    calc::MaximumLoadForm f;
    static_cast<calc::LostFormworkSlabControls&>(f) = slabControls();
    f.txtFipos = txtFipos_->text().toStdString();
    f.txtAneg = txtAneg_->text().toStdString();
    return f;
}

void FrmQ::placeDesignEntries(const designs::Entries& entries) {
    const calc::MaximumLoadForm form = designs::maximumLoadForm(entries);
    placeSlabControls(form);
    txtFipos_->setText(QString::fromStdString(form.txtFipos));
    txtAneg_->setText(QString::fromStdString(form.txtAneg));
}

calc::LostFormworkResult FrmQ::calculate() {
    return calc::calculateMaximumLoad(inputs(), navigator().state());
}

} // namespace korvent::ui
