#include "ui/single_case/frm_cas_particular.h"

#include "engine/assert.h"
#include "engine/catalogue.h"
#include "ui/shell/form_names.h"
#include "ui/shell/message_box.h"
#include "ui/shell/navigator.h"
#include "ui/single_case/frm_result_cas_particular.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/image.h"
#include "ui/widgets/stop.h"

#include <QButtonGroup>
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

// Pixels: the sketches of the spans at a size where their q and L read as on the table form.
constexpr int kSketchHeight = 70;

QGroupBox* framed(QWidget* parent, const char* name, const QString& caption, QWidget* content,
                  const QString& unit = {}) {
    QGroupBox* box = frame(parent, name, caption);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(content, 1);
    if (!unit.isEmpty()) {
        row->addWidget(new QLabel(unit, box));
    }
    return box;
}

} // namespace

FrmCasParticular::FrmCasParticular(Navigator& navigator) : Form(navigator) {
    place(335, 0, 14610, 11115);
    setWindowTitle(QStringLiteral("CASO PARTICULAR: Parámetros de Losa"));
    auto* title = label(this, "lblTitol", QStringLiteral("CÁLCULO DE UN CASO PARTICULAR"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 6);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    // Sheet.
    QGroupBox* fraXapa = frame(this, "fraXapa", QStringLiteral("Características de Chapa"),
                               QStringLiteral("Escoger parámetros de la Chapa VALDORA KORVENT"));
    cboEspesorXapa_ = dropDownList(fraXapa, "cboEspesorXapa", catalogueItems(kSheets));
    cboFyap_ = dropDownList(fraXapa, "cboFyap", catalogueItems(kFyapGrades));
    auto* xapaLayout = new QVBoxLayout(fraXapa);
    xapaLayout->addWidget(framed(
        fraXapa, "fraEspesor", QStringLiteral("Espesor bruto de la chapa (tp)"), cboEspesorXapa_));
    xapaLayout->addWidget(
        framed(fraXapa, "fraFyap", QStringLiteral("Límite elástico de la chapa (fyap)"), cboFyap_));

    // Shear-bond test parameters, shown and not editable.
    const ShearBondBoxes shearBond = shearBondFrame(this, "fraAssaig");
    QGroupBox* fraAssaig = shearBond.frame;
    txtM_ = shearBond.txtM;
    txtK_ = shearBond.txtK;

    // Slab.
    QGroupBox* fraLlosa = frame(this, "fraLlosa", QStringLiteral("Características de Losa"),
                                QStringLiteral("Escoger Tipología de LOSA"));
    txtLlum_ = numericBox(fraLlosa, "txtLlum", 5, DecimalKey::ToPoint);
    txtLlum_->setToolTip(QStringLiteral("L útiles entre 1 m y 5 m"));
    const SpanOptions spans = spanOptions(fraLlosa, kSketchHeight);
    QGroupBox* fraTrams = spans.fraTrams;
    optSimple_ = spans.optSimple;
    optDoble_ = spans.optDoble;
    optTriple_ = spans.optTriple;
    cboFck_ = dropDownList(fraLlosa, "cboFck", catalogueItems(kConcretes));
    cboH_ = editableList(fraLlosa, "cboH", catalogueItems(kDepths), DecimalKey::ToPoint);
    cboH_->setToolTip(QStringLiteral("H comprendida entre 110-180 mm"));
    cboFoc_ = dropDownList(fraLlosa, "cboFoc", catalogueItems(kFireClasses));
    cboFyk_ = dropDownList(fraLlosa, "cboFyk", catalogueItems(kFykGrades));
    // The span sketches take the whole height of the frame, so the fire class and the steel
    // grade share its last row.
    auto* llosaLayout = new QGridLayout(fraLlosa);
    llosaLayout->addWidget(
        framed(fraLlosa, "fraLlum", QStringLiteral("Luz (L)"), txtLlum_, QStringLiteral("m")), 0, 0,
        1, 2);
    llosaLayout->addWidget(framed(fraLlosa, "fraFck",
                                  QStringLiteral("Resistencia Característica del hormigón (fck)"),
                                  cboFck_),
                           1, 0, 1, 2);
    llosaLayout->addWidget(framed(fraLlosa, "fraH", QStringLiteral("Altura total de losa (H)"),
                                  cboH_, QStringLiteral("mm")),
                           2, 0, 1, 2);
    llosaLayout->addWidget(
        framed(fraLlosa, "fraRF", QStringLiteral("Estabilidad al Fuego (R)"), cboFoc_), 3, 0);
    llosaLayout->addWidget(
        framed(fraLlosa, "fraFyk", QStringLiteral("Límite elástico de la armadura (fyk)"), cboFyk_),
        3, 1);
    llosaLayout->addWidget(fraTrams, 0, 2, 4, 1);
    llosaLayout->setColumnStretch(0, 1);
    llosaLayout->setColumnStretch(1, 1);
    llosaLayout->setColumnStretch(2, 2);

    // Floor finish.
    QGroupBox* fraPaviment =
        frame(this, "fraPaviment", QStringLiteral("Características del Pavimento"));
    txtPAV_ = numericBox(fraPaviment, "txtPAV", 4, DecimalKey::ToPoint);
    txtPAV_->setAlignment(Qt::AlignCenter);
    auto* pavimentLayout = new QVBoxLayout(fraPaviment);
    pavimentLayout->addWidget(framed(fraPaviment, "fraPAV",
                                     QStringLiteral("Peso Propio del Pavimento"), txtPAV_,
                                     QStringLiteral("kN/m²")));

    // Building category.
    QGroupBox* fraEdifici =
        frame(this, "fraEdifici", QStringLiteral("Características del Edificio"));
    QGroupBox* fraH3 =
        frame(fraEdifici, "fraH3", QStringLiteral("Tipo de Edificio según ENV 1991-1"));
    const auto caption = [](Category c) {
        const auto text = categoryEntry(c).caption;
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    optAB_ = option(fraH3, "optAB", caption(Category::AB));
    optCD_ = option(fraH3, "optCD", caption(Category::CD));
    optE_ = option(fraH3, "optE", caption(Category::E));
    auto* h3Layout = new QVBoxLayout(fraH3);
    h3Layout->addWidget(optAB_);
    h3Layout->addWidget(optCD_);
    h3Layout->addWidget(optE_);
    (new QVBoxLayout(fraEdifici))->addWidget(fraH3);

    // Load factors and admissible deflections used by the calculation.
    QGroupBox* fraCoeficients =
        frame(this, "fraCoeficients", QStringLiteral("Coeficientes ponderación/flechas máximas"),
              QStringLiteral("Coeficientes de ponderación y flechas admisibles utilizadas en los "
                             "cálculos"));
    auto* txtFire = new QLineEdit(QStringLiteral("( tipo de Edificio )"), fraCoeficients);
    txtFire->setObjectName(QStringLiteral("txtFire"));
    txtFire->setReadOnly(true);
    auto* coeficientsLayout = new QVBoxLayout(fraCoeficients);
    coeficientsLayout->addWidget(
        picture(fraCoeficients, "Picture1", QStringLiteral("Coef.bmp"), {}, 100));
    coeficientsLayout->addWidget(txtFire);

    auto* cmdUndo =
        button(this, "cmdUndo", QStringLiteral("<< Atrás"), QStringLiteral("Pantalla Anterior"));
    auto* cmdExit =
        button(this, "cmdExit", QStringLiteral("SALIR"), QStringLiteral("FINALIZAR EL PROGRAMA"));
    auto* cmdOK = button(this, "cmdOK", QStringLiteral(">>> OK >>>"),
                         QStringLiteral("REALIZAR EL CÁLCULO DE LA LOSA >>>"));
    setDefaultButton(cmdOK);
    setCancelButton(cmdExit);
    connect(cmdOK, &QPushButton::clicked, this, &FrmCasParticular::cmdOKClick);
    connect(cmdUndo, &QPushButton::clicked, this, [this] {
        this->navigator().unload(form_name::frmCasParticular);
        this->navigator().show(form_name::frmDecidir);
    });
    connect(cmdExit, &QPushButton::clicked, this, [this] { this->navigator().endProgram(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(fraXapa, 1, 0);
    grid->addWidget(fraAssaig, 1, 1);
    grid->addWidget(picture(this, "imgLlosa", QStringLiteral("Losa.bmp"),
                            QStringLiteral("Croquis de la LOSA MIXTA"), 110),
                    1, 2);
    grid->addWidget(fraLlosa, 2, 0, 1, 3);
    auto* pavimentColumn = new QVBoxLayout;
    pavimentColumn->addWidget(fraPaviment);
    pavimentColumn->addWidget(picture(this, "imgXapa", QStringLiteral("Xapa.bmp"), {}, 90));
    grid->addLayout(pavimentColumn, 3, 0);
    grid->addWidget(fraEdifici, 3, 1);
    grid->addWidget(fraCoeficients, 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUndo);
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 3);
}

calc::SingleCaseForm FrmCasParticular::inputs() const {
    calc::SingleCaseForm f;
    f.cboEspesorXapa = cboEspesorXapa_->currentIndex();
    f.cboFyap = cboFyap_->currentIndex();
    f.cboFck = cboFck_->currentIndex();
    f.optSimple = optSimple_->isChecked();
    f.optDoble = optDoble_->isChecked();
    f.optTriple = optTriple_->isChecked();
    f.cboH = cboH_->findText(cboH_->currentText(), Qt::MatchExactly);
    f.cboHText = cboH_->currentText().toStdString();
    f.txtLlum = txtLlum_->text().toStdString();
    f.txtPAV = txtPAV_->text().toStdString();
    f.cboFoc = cboFoc_->currentIndex();
    f.optAB = optAB_->isChecked();
    f.optCD = optCD_->isChecked();
    f.optE = optE_->isChecked();
    f.cboFyk = cboFyk_->currentIndex();
    f.txtM = txtM_->text().toStdString();
    f.txtK = txtK_->text().toStdString();
    return f;
}

void FrmCasParticular::cmdOKClick() {
    Navigator& nav = navigator();
    const calc::SingleCaseResult result = calc::calculateSingleCase(inputs(), nav.state());
    // The result form is loaded by the calculation before its last checks, so it exists (hidden)
    // even when the calculation ends at the message about a load below 1 kN/m².
    FrmResultCasParticular* results =
        result.resultFormLoaded
            ? &nav.loadAs<FrmResultCasParticular>(form_name::frmResultCasParticular)
            : nullptr;
    for (const std::string& text : result.outcome.messages) {
        messages().show(text);
    }
    if (result.outcome.stop) {
        applyStopToForm(*this, *result.outcome.stop);
        return;
    }
    KORVENT_ASSERT(results != nullptr, "a calculation that did not stop loaded its result form");
    results->showResult(result);
    nav.hide(form_name::frmCasParticular);
    nav.show(form_name::frmResultCasParticular);
}

} // namespace korvent::ui
