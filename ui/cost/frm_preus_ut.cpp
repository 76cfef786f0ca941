#include "ui/cost/frm_preus_ut.h"

#include "calc/cost_estimate.h"
#include "ui/cost/frm_costos.h"
#include "ui/shell/form_names.h"
#include "ui/shell/message_box.h"
#include "ui/shell/navigator.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/stop.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvent::ui {

FrmPreusUt::FrmPreusUt(Navigator& navigator) : Form(navigator) {
    place(8340, 885, 4770, 3675);
    setWindowTitle(QStringLiteral("Coste Unitario de materiales"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xFF, 0x80, 0x80)); // &H008080FF
    setPalette(background);

    auto* title = label(this, "lblTitol", QStringLiteral("COSTE DE MATERIALES"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    txtXapa_ = numericBox(this, "txtXapa", 6, DecimalKey::ToPoint);
    txtArmadura_ = numericBox(this, "txtArmadura", 6, DecimalKey::ToPoint);
    txtFormigo_ = numericBox(this, "txtFormigó", 6, DecimalKey::ToPoint);
    auto* cmdContinuar = button(this, "cmdContinuar", QStringLiteral("Continuar"),
                                QStringLiteral("Calcular el Cost de Llosa Aproximat"));
    setDefaultButton(cmdContinuar);
    connect(cmdContinuar, &QPushButton::clicked, this, &FrmPreusUt::cmdContinuarClick);

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 3);
    const struct {
        const char* name;
        const char* caption;
        QLineEdit* box;
        const char* unit;
    } rows[] = {{"lblXapa", "Coste Chapa:", txtXapa_, "€/kg"},
                {"Label1", "Coste Acero Armar:", txtArmadura_, "€/kg"},
                {"Label2", "Coste Hormigón:", txtFormigo_, "€/m³"}};
    int row = 1;
    for (const auto& r : rows) {
        grid->addWidget(label(this, r.name, QString::fromUtf8(r.caption)), row, 0);
        grid->addWidget(r.box, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(r.unit), this), row, 2);
        ++row;
    }
    grid->addWidget(cmdContinuar, row, 0, 1, 3, Qt::AlignCenter);
}

calc::PriceForm FrmPreusUt::prices() const {
    return {txtXapa_->text().toStdString(), txtArmadura_->text().toStdString(),
            txtFormigo_->text().toStdString()};
}

void FrmPreusUt::placePrices(const calc::PriceForm& prices) {
    txtXapa_->setText(QString::fromStdString(prices.txtXapa));
    txtArmadura_->setText(QString::fromStdString(prices.txtArmadura));
    txtFormigo_->setText(QString::fromStdString(prices.txtFormigo));
}

void FrmPreusUt::cmdContinuarClick() {
    Navigator& nav = navigator();
    const calc::CostResult result = calc::estimateCost(prices(), nav.state());
    for (const std::string& text : result.outcome.messages) {
        messages().show(text);
    }
    if (result.outcome.stop) {
        applyStopToForm(*this, *result.outcome.stop);
        return;
    }
    nav.hide(form_name::frmPreusUt);
    nav.showAs<FrmCostos>(form_name::frmCostos).showTable(result.table);
}

} // namespace korvent::ui
