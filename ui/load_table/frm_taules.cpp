#include "ui/load_table/frm_taules.h"

#include "engine/catalogue.h"
#include "ui/load_table/frm_taula.h"
#include "ui/shell/form_names.h"
#include "ui/shell/navigator.h"
#include "ui/shell/stop.h"
#include "ui/shell/twips.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/image.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvent::ui {

FrmTaules::FrmTaules(Navigator& navigator) : Form(navigator) {
    place(285, 650, 14640, 9315);
    setWindowTitle(QStringLiteral("TABLA DE SOBRECARGAS: Parámetros de Losa"));
    QLabel* title =
        titleLabel(this, QStringLiteral("CÁLCULO DE TABLAS DE SOBRECARGAS Y ARMADURAS"));

    const SheetLists sheet = sheetFrame(this, {}, "Frame3", FrameMargins::Style);
    controls_.cboEspesorXapa = sheet.cboEspesorXapa;
    controls_.cboFyap = sheet.cboFyap;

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
    controls_.optSimple = spans.optSimple;
    controls_.optDoble = spans.optDoble;
    controls_.optTriple = spans.optTriple;
    controls_.cboFck = dropDownList(fraLlosa, "cboFck", catalogueItems(kConcretes));
    controls_.cboFoc = dropDownList(fraLlosa, "cboFoc", catalogueItems(kFireClassesToR120));
    controls_.cboFyk = dropDownList(fraLlosa, "cboFyk", catalogueItems(kFykGrades));
    auto* llosaLayout = new QGridLayout(fraLlosa);
    llosaLayout->addWidget(
        controlFrame(fraLlosa, "fraFck",
                     QStringLiteral("Resistencia Característica del hormigón (fck)"),
                     controls_.cboFck, FrameMargins::Style),
        0, 0);
    llosaLayout->addWidget(controlFrame(fraLlosa, "fraRF",
                                        QStringLiteral("Estabilidad al Fuego (R)"),
                                        controls_.cboFoc, FrameMargins::Style),
                           1, 0);
    llosaLayout->addWidget(controlFrame(fraLlosa, "fraFyk",
                                        QStringLiteral("Límite elástico de armadura (fyk)"),
                                        controls_.cboFyk, FrameMargins::Style),
                           2, 0);
    llosaLayout->addWidget(fraTrams, 0, 1, 3, 1);

    // Load factors and admissible deflections used by the calculation.
    QGroupBox* frame2 =
        frame(this, "Frame2", QStringLiteral("Coeficientes ponderación/flechas máximas"));
    (new QVBoxLayout(frame2))
        ->addWidget(picture(frame2, "Picture2", QStringLiteral("Coef.bmp")), 0, Qt::AlignCenter);

    auto* cmdUndo = backButton(this);
    auto* cmdEXIT =
        button(this, "cmdEXIT", QStringLiteral("SALIR"), QStringLiteral("FINALIZAR EL PROGRAMA"));
    auto* cmdOK = button(this, "cmdOK", QStringLiteral(">>> OK >>>"));
    setDefaultButton(cmdOK);
    setCancelButton(cmdEXIT);
    connect(cmdOK, &QPushButton::clicked, this, &FrmTaules::cmdOKClick);
    connect(cmdUndo, &QPushButton::clicked, this, [this] {
        if (!this->navigator().mayLetDesignGo()) {
            return;
        }
        this->navigator().unload(form_name::frmTaules);
        this->navigator().show(form_name::frmDecidir);
    });
    connect(cmdEXIT, &QPushButton::clicked, this, [this] { this->navigator().endProgram(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(sheet.fraXapa, 1, 0);
    grid->addWidget(frame1, 1, 1);
    grid->addWidget(frame2, 1, 2, 2, 1);
    grid->addWidget(fraLlosa, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    frame1->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    grid->addLayout(buttonRow(cmdUndo, cmdEXIT, cmdOK), 4, 0, 1, 3);
}

calc::LoadTableForm FrmTaules::inputs() const {
    calc::LoadTableForm f;
    readSheetAndConcrete(controls_, f);
    f.txtM = txtM_->text().toStdString();
    f.txtK = txtK_->text().toStdString();
    return f;
}

void FrmTaules::cmdOKClick() {
    Navigator& nav = navigator();
    const calc::LoadTableResult result = calc::calculateLoadTable(inputs(), nav.state());
    if (showMessagesAndStop(*this, result.outcome)) {
        return;
    }
    // Each calculation fills four tables loaded afresh, so no cell keeps anything of an earlier
    // table.
    for (const FormName table : form_name::tables) {
        nav.unload(table);
        nav.loadAs<FrmTaula>(table).showTable(result);
    }
    nav.hide(form_name::frmTaules);
    nav.show(form_name::frmResultSobreQ);
}

} // namespace korvent::ui
