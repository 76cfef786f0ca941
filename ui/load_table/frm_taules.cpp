#include "ui/load_table/frm_taules.h"

#include "engine/catalogue.h"
#include "ui/load_table/frm_taula.h"
#include "ui/shell/form_names.h"
#include "ui/shell/message_box.h"
#include "ui/shell/navigator.h"
#include "ui/shell/twips.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/image.h"
#include "ui/widgets/stop.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvent::ui {
namespace {

QGroupBox* framed(QWidget* parent, const char* name, const QString& caption, QWidget* content) {
    QGroupBox* box = frame(parent, name, caption);
    (new QHBoxLayout(box))->addWidget(content);
    return box;
}

} // namespace

FrmTaules::FrmTaules(Navigator& navigator) : Form(navigator) {
    place(285, 650, 14640, 9315);
    setWindowTitle(QStringLiteral("TABLA DE SOBRECARGAS: Parámetros de Losa"));
    auto* title =
        label(this, "lblTitol", QStringLiteral("CÁLCULO DE TABLAS DE SOBRECARGAS Y ARMADURAS"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 6);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    // Sheet.
    QGroupBox* fraXapa = frame(this, "fraXapa", QStringLiteral("Características de Chapa"));
    cboEspesorXapa_ = dropDownList(fraXapa, "cboEspesorXapa", catalogueItems(kSheets));
    cboFyap_ = dropDownList(fraXapa, "cboFyap", catalogueItems(kFyapGrades));
    auto* xapaLayout = new QVBoxLayout(fraXapa);
    xapaLayout->addWidget(framed(
        fraXapa, "Frame3", QStringLiteral("Espesor bruto de la chapa (tp)"), cboEspesorXapa_));
    xapaLayout->addWidget(
        framed(fraXapa, "fraFyap", QStringLiteral("Límite elástico de la chapa (fyap)"), cboFyap_));

    // Shear-bond test parameters, shown and not editable.
    const ShearBondBoxes shearBond = shearBondFrame(this, "Frame1");
    QGroupBox* frame1 = shearBond.frame;
    txtM_ = shearBond.txtM;
    txtK_ = shearBond.txtK;
    for (QLineEdit* box : {txtM_, txtK_}) {
        box->setMaximumWidth(twipsToPixels(1500));
    }

    // Slab.
    QGroupBox* fraLlosa = frame(this, "fraLlosa", QStringLiteral("Características de Losa"));
    const SpanOptions spans = spanOptions(fraLlosa, 60);
    QGroupBox* fraTrams = spans.fraTrams;
    optSimple_ = spans.optSimple;
    optDoble_ = spans.optDoble;
    optTriple_ = spans.optTriple;
    cboFck_ = dropDownList(fraLlosa, "cboFck", catalogueItems(kConcretes));
    cboFoc_ = dropDownList(fraLlosa, "cboFoc", catalogueItems(kFireClassesToR120));
    cboFyk_ = dropDownList(fraLlosa, "cboFyk", catalogueItems(kFykGrades));
    auto* llosaLayout = new QGridLayout(fraLlosa);
    llosaLayout->addWidget(framed(fraLlosa, "fraFck",
                                  QStringLiteral("Resistencia Característica del hormigón (fck)"),
                                  cboFck_),
                           0, 0);
    llosaLayout->addWidget(
        framed(fraLlosa, "fraRF", QStringLiteral("Estabilidad al Fuego (R)"), cboFoc_), 1, 0);
    llosaLayout->addWidget(
        framed(fraLlosa, "fraFyk", QStringLiteral("Límite elástico de armadura (fyk)"), cboFyk_), 2,
        0);
    llosaLayout->addWidget(fraTrams, 0, 1, 3, 1);

    // Load factors and admissible deflections used by the calculation.
    QGroupBox* frame2 =
        frame(this, "Frame2", QStringLiteral("Coeficientes ponderación/flechas máximas"));
    (new QVBoxLayout(frame2))
        ->addWidget(picture(frame2, "Picture2", QStringLiteral("Coef.bmp")), 0, Qt::AlignCenter);

    auto* cmdUndo =
        button(this, "cmdUndo", QStringLiteral("<< Atrás"), QStringLiteral("Pantalla Anterior"));
    auto* cmdEXIT =
        button(this, "cmdEXIT", QStringLiteral("SALIR"), QStringLiteral("FINALIZAR EL PROGRAMA"));
    auto* cmdOK = button(this, "cmdOK", QStringLiteral(">>> OK >>>"));
    setDefaultButton(cmdOK);
    setCancelButton(cmdEXIT);
    connect(cmdOK, &QPushButton::clicked, this, &FrmTaules::cmdOKClick);
    connect(cmdUndo, &QPushButton::clicked, this, [this] {
        this->navigator().unload(form_name::frmTaules);
        this->navigator().show(form_name::frmDecidir);
    });
    connect(cmdEXIT, &QPushButton::clicked, this, [this] { this->navigator().endProgram(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(fraXapa, 1, 0);
    grid->addWidget(frame1, 1, 1);
    grid->addWidget(frame2, 1, 2, 2, 1);
    grid->addWidget(fraLlosa, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    frame1->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUndo);
    buttons->addStretch();
    buttons->addWidget(cmdEXIT);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    grid->addLayout(buttons, 4, 0, 1, 3);
}

calc::LoadTableForm FrmTaules::inputs() const {
    calc::LoadTableForm f;
    f.cboEspesorXapa = cboEspesorXapa_->currentIndex();
    f.cboFyap = cboFyap_->currentIndex();
    f.cboFck = cboFck_->currentIndex();
    f.optSimple = optSimple_->isChecked();
    f.optDoble = optDoble_->isChecked();
    f.optTriple = optTriple_->isChecked();
    f.cboFoc = cboFoc_->currentIndex();
    f.cboFyk = cboFyk_->currentIndex();
    f.txtM = txtM_->text().toStdString();
    f.txtK = txtK_->text().toStdString();
    return f;
}

void FrmTaules::cmdOKClick() {
    Navigator& nav = navigator();
    const calc::LoadTableResult result = calc::calculateLoadTable(inputs(), nav.state());
    for (const std::string& text : result.outcome.messages) {
        messages().show(text);
    }
    if (result.outcome.stop) {
        applyStopToForm(*this, *result.outcome.stop);
        return;
    }
    // Each calculation fills four tables loaded afresh, so no cell keeps anything of an earlier
    // table.
    for (const char* name : calc::kTableFormNames) {
        const QString table = QString::fromLatin1(name);
        nav.unload(table);
        nav.loadAs<FrmTaula>(table).showTable(result);
    }
    nav.hide(form_name::frmTaules);
    nav.show(QString::fromLatin1(calc::kTableFormNames[calc::kLoadForm]));
}

} // namespace korvent::ui
