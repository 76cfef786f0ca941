#include "ui/single_case/frm_cas_particular.h"

#include "engine/assert.h"
#include "engine/catalogue.h"
#include "ui/optimo/frm_optimo.h"
#include "ui/shell/form_names.h"
#include "ui/shell/navigator.h"
#include "ui/shell/stop.h"
#include "ui/single_case/frm_result_cas_particular.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/enlarged_picture.h"
#include "ui/widgets/image.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvent::ui {
namespace {

// Pixels: the sketches of the spans at a size where their q and L read as on the table form.
constexpr int kSketchHeight = 70;
// Pixels: the table of safety factors as high as the last row of the form leaves room for.
constexpr int kCoefficientsHeight = 118;
const QString kCoefficientsFile = QStringLiteral("Coef.bmp");

// The frames of the form, made by its builders, and where they go on its grid.
struct Frames {
    QLabel* title;
    QGroupBox* fraXapa;
    QGroupBox* fraAssaig;
    QGroupBox* fraLlosa;
    QGroupBox* fraPaviment;
    QGroupBox* fraEdifici;
    QGroupBox* fraCoeficients;
    QHBoxLayout* buttons;
};

// Lays the frames out on `form`; the pictures of the slab and of the sheet are made here, after
// the frames, as they stand beside them.
void arrangeFrames(QWidget& form, const Frames& frames) {
    auto* grid = new QGridLayout(&form);
    grid->addWidget(frames.title, 0, 0, 1, 3);
    grid->addWidget(frames.fraXapa, 1, 0);
    grid->addWidget(frames.fraAssaig, 1, 1);
    grid->addWidget(picture(&form, "imgLlosa", QStringLiteral("Losa.bmp"),
                            QStringLiteral("Croquis de la LOSA MIXTA"), 110),
                    1, 2);
    grid->addWidget(frames.fraLlosa, 2, 0, 1, 3);
    auto* pavimentColumn = new QVBoxLayout;
    pavimentColumn->addWidget(frames.fraPaviment);
    pavimentColumn->addWidget(picture(&form, "imgXapa", QStringLiteral("Xapa.bmp"), {}, 90));
    grid->addLayout(pavimentColumn, 3, 0);
    grid->addWidget(frames.fraEdifici, 3, 1);
    grid->addWidget(frames.fraCoeficients, 3, 2);
    grid->addLayout(frames.buttons, 4, 0, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 3);
}

} // namespace

FrmCasParticular::FrmCasParticular(Navigator& navigator) : Form(navigator) {
    place(335, 0, 14610, 11115);
    setWindowTitle(QStringLiteral("CASO PARTICULAR: Parámetros de Losa"));
    Frames frames;
    frames.title = titleLabel(this, QStringLiteral("CÁLCULO DE UN CASO PARTICULAR"));
    frames.fraXapa = buildSheetFrame();
    frames.fraAssaig = buildShearBondFrame();
    frames.fraLlosa = buildSlabFrame();
    frames.fraPaviment = buildFloorFinishFrame();
    frames.fraEdifici = buildBuildingFrame();
    frames.fraCoeficients = buildCoefficientsFrame();
    frames.buttons = buildButtonRow();
    arrangeFrames(*this, frames);
}

QGroupBox* FrmCasParticular::buildSheetFrame() {
    const SheetLists sheet =
        sheetFrame(this, QStringLiteral("Escoger parámetros de la Chapa VALDORA KORVENT"),
                   "fraEspesor", FrameMargins::Tight);
    slab_.cboEspesorXapa = sheet.cboEspesorXapa;
    slab_.cboFyap = sheet.cboFyap;

    return sheet.fraXapa;
}

// The shear-bond test parameters, shown and not editable.
QGroupBox* FrmCasParticular::buildShearBondFrame() {
    const ShearBondBoxes shearBond = shearBondFrame(this, "fraAssaig");
    QGroupBox* fraAssaig = shearBond.frame;
    txtM_ = shearBond.txtM;
    txtK_ = shearBond.txtK;
    return fraAssaig;
}

// The span, spans, concrete, depth, fire class and steel grade.
QGroupBox* FrmCasParticular::buildSlabFrame() {
    QGroupBox* fraLlosa = frame(this, "fraLlosa", QStringLiteral("Características de Losa"),
                                QStringLiteral("Escoger Tipología de LOSA"));
    slab_.txtLlum = numericBox(fraLlosa, "txtLlum", 5, DecimalKey::ToPoint);
    slab_.txtLlum->setToolTip(QStringLiteral("L útiles entre 1 m y 5 m"));
    const SpanOptions spans = spanOptions(fraLlosa, kSketchHeight);
    QGroupBox* fraTrams = spans.fraTrams;
    slab_.optSimple = spans.optSimple;
    slab_.optDoble = spans.optDoble;
    slab_.optTriple = spans.optTriple;
    slab_.cboFck = dropDownList(fraLlosa, "cboFck", catalogueItems(kConcretes));
    slab_.cboH = editableList(fraLlosa, "cboH", catalogueItems(kDepths), DecimalKey::ToPoint);
    slab_.cboH->setToolTip(QStringLiteral("H comprendida entre 110-180 mm"));
    slab_.cboFoc = dropDownList(fraLlosa, "cboFoc", catalogueItems(kFireClasses));
    slab_.cboFyk = dropDownList(fraLlosa, "cboFyk", catalogueItems(kFykGrades));
    // The span sketches take the whole height of the frame, so the fire class and the steel
    // grade share its last row.
    auto* llosaLayout = new QGridLayout(fraLlosa);
    llosaLayout->addWidget(controlFrame(fraLlosa, "fraLlum", QStringLiteral("Luz (L)"),
                                        slab_.txtLlum, FrameMargins::Tight, QStringLiteral("m")),
                           0, 0, 1, 2);
    llosaLayout->addWidget(
        controlFrame(fraLlosa, "fraFck",
                     QStringLiteral("Resistencia Característica del hormigón (fck)"), slab_.cboFck,
                     FrameMargins::Tight),
        1, 0, 1, 2);
    llosaLayout->addWidget(controlFrame(fraLlosa, "fraH",
                                        QStringLiteral("Altura total de losa (H)"), slab_.cboH,
                                        FrameMargins::Tight, QStringLiteral("mm")),
                           2, 0, 1, 2);
    llosaLayout->addWidget(controlFrame(fraLlosa, "fraRF",
                                        QStringLiteral("Estabilidad al Fuego (R)"), slab_.cboFoc,
                                        FrameMargins::Tight),
                           3, 0);
    llosaLayout->addWidget(controlFrame(fraLlosa, "fraFyk",
                                        QStringLiteral("Límite elástico de la armadura (fyk)"),
                                        slab_.cboFyk, FrameMargins::Tight),
                           3, 1);
    llosaLayout->addWidget(fraTrams, 0, 2, 4, 1);
    llosaLayout->setColumnStretch(0, 1);
    llosaLayout->setColumnStretch(1, 1);
    llosaLayout->setColumnStretch(2, 2);
    return fraLlosa;
}

QGroupBox* FrmCasParticular::buildFloorFinishFrame() {
    QGroupBox* fraPaviment =
        frame(this, "fraPaviment", QStringLiteral("Características del Pavimento"));
    slab_.txtPAV = numericBox(fraPaviment, "txtPAV", 4, DecimalKey::ToPoint);
    slab_.txtPAV->setAlignment(Qt::AlignCenter);
    auto* pavimentLayout = new QVBoxLayout(fraPaviment);
    pavimentLayout->addWidget(
        controlFrame(fraPaviment, "fraPAV", QStringLiteral("Peso Propio del Pavimento"),
                     slab_.txtPAV, FrameMargins::Tight, QStringLiteral("kN/m²")));
    return fraPaviment;
}

// The building category.
QGroupBox* FrmCasParticular::buildBuildingFrame() {
    QGroupBox* fraEdifici =
        frame(this, "fraEdifici", QStringLiteral("Características del Edificio"));
    QGroupBox* fraH3 =
        frame(fraEdifici, "fraH3", QStringLiteral("Tipo de Edificio según ENV 1991-1"));
    const CategoryOptions categories = categoryOptions(fraH3);
    slab_.optAB = categories.optAB;
    slab_.optCD = categories.optCD;
    slab_.optE = categories.optE;
    (new QVBoxLayout(fraEdifici))->addWidget(fraH3);
    return fraEdifici;
}

// The load factors and admissible deflections the calculation uses.
QGroupBox* FrmCasParticular::buildCoefficientsFrame() {
    QGroupBox* fraCoeficients =
        frame(this, "fraCoeficients", QStringLiteral("Coeficientes ponderación/flechas máximas"),
              QStringLiteral("Coeficientes de ponderación y flechas admisibles utilizadas en los "
                             "cálculos"));
    auto* txtFire = new QLineEdit(QStringLiteral("( tipo de Edificio )"), fraCoeficients);
    txtFire->setObjectName(QStringLiteral("txtFire"));
    txtFire->setReadOnly(true);
    // The table is small on the form: a click shows it whole, enlarged.
    Image* coefficients = picture(
        fraCoeficients, "Picture1", kCoefficientsFile,
        fraCoeficients->toolTip() + QStringLiteral(" (pulse para ampliar)"), kCoefficientsHeight);
    coefficients->setCursor(Qt::PointingHandCursor);
    connect(coefficients, &Image::clicked, this,
            [this] { showEnlargedPicture(*this, "picCoeficientes", kCoefficientsFile); });
    auto* coeficientsLayout = new QVBoxLayout(fraCoeficients);
    coeficientsLayout->addWidget(coefficients);
    coeficientsLayout->addWidget(txtFire);
    return fraCoeficients;
}

// "<< Atrás", "Buscar la más económica…", "SALIR" and ">>> OK >>>".
QHBoxLayout* FrmCasParticular::buildButtonRow() {
    auto* cmdUndo = backButton(this);
    auto* cmdExit =
        button(this, "cmdExit", QStringLiteral("SALIR"), QStringLiteral("FINALIZAR EL PROGRAMA"));
    auto* cmdOK = button(this, "cmdOK", QStringLiteral(">>> OK >>>"),
                         QStringLiteral("REALIZAR EL CÁLCULO DE LA LOSA >>>"));
    setDefaultButton(cmdOK);
    setCancelButton(cmdExit);
    connect(cmdOK, &QPushButton::clicked, this, &FrmCasParticular::cmdOKClick);
    connect(cmdUndo, &QPushButton::clicked, this, [this] {
        if (!this->navigator().mayLetDesignGo()) {
            return;
        }
        this->navigator().unload(form_name::frmCasParticular);
        this->navigator().show(form_name::frmDecidir);
    });
    connect(cmdExit, &QPushButton::clicked, this, [this] { this->navigator().endProgram(); });
    // The search for the cheapest slab, from the span, spans, floor finish, fire class and
    // category typed here.
    auto* cmdOptimo = button(this, "cmdOptimo", QStringLiteral("Buscar la más económica…"),
                             QStringLiteral("Buscar la losa más económica para esta luz, "
                                            "tramos, pavimento, fuego y edificio"));
    connect(cmdOptimo, &QPushButton::clicked, this, [this] {
        Navigator& nav = this->navigator();
        nav.loadAs<FrmOptimo>(form_name::frmOptimo)
            .placeSingleCase(inputs(), form_name::frmCasParticular);
        nav.hide(form_name::frmCasParticular);
        nav.show(form_name::frmOptimo);
    });
    QHBoxLayout* buttons = buttonRow(cmdUndo, cmdExit, cmdOK);
    buttons->insertWidget(1, cmdOptimo);
    return buttons;
}

calc::SingleCaseForm FrmCasParticular::inputs() const {
    calc::SingleCaseForm f;
    readSlab(slab_, f);
    f.txtM = txtM_->text().toStdString();
    f.txtK = txtK_->text().toStdString();
    return f;
}

void FrmCasParticular::placeDesignEntries(const designs::Entries& entries) {
    placeSlab(designs::singleCaseForm(entries), slab_);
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
    if (showMessagesAndStop(*this, result.outcome)) {
        return;
    }
    KORVENT_ASSERT(results != nullptr, "a calculation that did not stop loaded its result form");
    results->showResult(result);
    nav.hide(form_name::frmCasParticular);
    nav.show(form_name::frmResultCasParticular);
}

} // namespace korvent::ui
