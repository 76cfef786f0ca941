#include "ui/lost_formwork/lost_formwork_forms.h"

#include "engine/assert.h"
#include "engine/catalogue.h"
#include "reports/report_text.h"
#include "ui/report_windows/report_window.h"
#include "ui/shell/form_names.h"
#include "ui/shell/message_box.h"
#include "ui/shell/navigator.h"
#include "ui/shell/stop.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/image.h"
#include "ui/widgets/parameter_box.h"
#include "ui/widgets/pictures.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvent::ui {
namespace {

// Puts a label, a control and its unit side by side in `grid`, from `column` on.
void addRow(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control,
            const QString& unit = {}) {
    QWidget* parent = control->parentWidget();
    grid->addWidget(new QLabel(caption, parent), row, column);
    grid->addWidget(control, row, column + 1);
    if (!unit.isEmpty()) {
        grid->addWidget(new QLabel(unit, parent), row, column + 2);
    }
}

const QString kExit = QStringLiteral("SALIR");
const QString kExitToolTip = QStringLiteral("FINALIZAR PROGRAMA");

// The frames of an input form, made by its builders.
struct Frames {
    QGroupBox* fraXapa;
    QGroupBox* fraPaviment;
    QGroupBox* fraEdifici;
    QGroupBox* fraLlosa;
    QGroupBox* fraDeform;
    QGroupBox* fraCoeficients;
    QHBoxLayout* buttons;
};

// Lays the frames out on `form`: sheet, floor finish and category on the left, the slab and the
// deflection ratio in the middle, the coefficients and the picture of the sheet (made here,
// after the frames) below. Returns the row of the deflection ratio, where the form's own frame
// goes.
QHBoxLayout* arrangeFrames(QWidget& form, const Frames& frames) {
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(frames.fraXapa);
    leftColumn->addWidget(frames.fraPaviment);
    leftColumn->addWidget(frames.fraEdifici);
    leftColumn->addStretch();
    auto* ownRow = new QHBoxLayout;
    ownRow->addWidget(frames.fraDeform);
    auto* middleColumn = new QVBoxLayout;
    middleColumn->addWidget(frames.fraLlosa);
    middleColumn->addLayout(ownRow);
    middleColumn->addStretch();
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(frames.fraCoeficients);
    pictures->addStretch();
    pictures->addWidget(picture(&form, "imgXapa", QStringLiteral("Xapa.bmp")), 0, Qt::AlignBottom);

    auto* grid = new QGridLayout(&form);
    grid->addLayout(leftColumn, 0, 0);
    grid->addLayout(middleColumn, 0, 1);
    grid->setRowStretch(0, 1);
    grid->addLayout(pictures, 1, 0, 1, 2);
    grid->addLayout(frames.buttons, 2, 0, 1, 2);
    return ownRow;
}

} // namespace

LostFormworkInputForm::LostFormworkInputForm(Navigator& navigator, Design design)
    : Form(navigator), design_(std::move(design)) {
    setWindowTitle(design_.caption);
    Frames frames;
    frames.fraXapa = buildSheetFrame();
    frames.fraPaviment = buildFloorFinishFrame();
    frames.fraEdifici = buildBuildingFrame();
    frames.fraLlosa = buildSlabFrame();
    frames.fraDeform = buildDeflectionFrame();
    frames.fraCoeficients = buildCoefficientsFrame();
    frames.buttons = buildButtonRow();
    ownRow_ = arrangeFrames(*this, frames);
}

QGroupBox* LostFormworkInputForm::buildSheetFrame() {
    QGroupBox* fraXapa = frame(this, "fraXapa", QStringLiteral("Características de Chapa"),
                               QStringLiteral("Escoger parámetros de la Chapa VALDORA KORVENT"));
    slab_.cboEspesorXapa = dropDownList(fraXapa, "cboEspesorXapa", catalogueItems(kSheets));
    slab_.cboFyap = dropDownList(fraXapa, "cboFyap", catalogueItems(kFyapGrades));
    auto* xapaLayout = new QGridLayout(fraXapa);
    addRow(xapaLayout, 0, 0, QStringLiteral("Espesor bruto (tp)"), slab_.cboEspesorXapa);
    addRow(xapaLayout, 1, 0, QStringLiteral("Límite elástico (fyap)"), slab_.cboFyap);
    return fraXapa;
}

QGroupBox* LostFormworkInputForm::buildFloorFinishFrame() {
    QGroupBox* fraPaviment =
        frame(this, "fraPaviment", QStringLiteral("Características del Pavimento"));
    slab_.txtPAV = numericBox(fraPaviment, "txtPAV", 4, design_.decimalKey);
    addRow(new QGridLayout(fraPaviment), 0, 0, QStringLiteral("Peso Propio del Pavimento"),
           slab_.txtPAV, QStringLiteral("kN/m²"));
    return fraPaviment;
}

// The building category.
QGroupBox* LostFormworkInputForm::buildBuildingFrame() {
    QGroupBox* fraEdifici =
        frame(this, "fraEdifici", QStringLiteral("Tipo de Edificio según ENV 1991-1"));
    const CategoryOptions categories = categoryOptions(fraEdifici);
    slab_.optAB = categories.optAB;
    slab_.optCD = categories.optCD;
    slab_.optE = categories.optE;
    return fraEdifici;
}

// The spans, span, depth, concrete, fire class and steel grade.
QGroupBox* LostFormworkInputForm::buildSlabFrame() {
    const DecimalKey key = design_.decimalKey;
    QGroupBox* fraLlosa = frame(this, "fraLlosa", QStringLiteral("Características de Losa"),
                                QStringLiteral("Escoger Tipología de LOSA"));
    QGroupBox* fraTrams = frame(fraLlosa, "fraTrams", QStringLiteral("Número de Tramos"));
    slab_.optSimple =
        option(fraTrams, "optSimple", QStringLiteral("Simple"), QStringLiteral("1 Tramo"));
    slab_.optDoble =
        option(fraTrams, "optDoble", QStringLiteral("Doble"), QStringLiteral("2 Tramos Continuos"));
    slab_.optTriple = option(fraTrams, "optTriple", QStringLiteral("Triple"),
                             QStringLiteral("3 o más Tramos Continuos"));
    auto* tramsLayout = new QHBoxLayout(fraTrams);
    tramsLayout->addWidget(slab_.optSimple);
    tramsLayout->addWidget(slab_.optDoble);
    tramsLayout->addWidget(slab_.optTriple);
    slab_.txtLlum = numericBox(fraLlosa, "txtLlum", 5, key);
    slab_.txtLlum->setToolTip(QStringLiteral("L útiles entre 1 m y 5 m"));
    slab_.cboH = design_.depthFiltered
                     ? editableList(fraLlosa, "cboH", catalogueItems(kDepths), key)
                     : editableList(fraLlosa, "cboH", catalogueItems(kDepths));
    slab_.cboH->setToolTip(QStringLiteral("H comprendida entre 110-180 mm"));
    slab_.cboFck = dropDownList(fraLlosa, "cboFck", catalogueItems(kConcretes));
    slab_.cboFoc = dropDownList(fraLlosa, "cboFoc", catalogueItems(kFireClassesToR120));
    slab_.cboFyk = dropDownList(fraLlosa, "cboFyk", catalogueItems(kFykGrades));
    auto* llosaLayout = new QGridLayout(fraLlosa);
    llosaLayout->addWidget(fraTrams, 0, 0, 1, 6);
    addRow(llosaLayout, 1, 0, QStringLiteral("Luz (L)"), slab_.txtLlum, QStringLiteral("m"));
    addRow(llosaLayout, 2, 0, QStringLiteral("Canto total (H)"), slab_.cboH, QStringLiteral("mm"));
    addRow(llosaLayout, 3, 0, QStringLiteral("Hormigón (fck)"), slab_.cboFck);
    addRow(llosaLayout, 1, 3, QStringLiteral("Resistencia al Fuego"), slab_.cboFoc);
    addRow(llosaLayout, 2, 3, QStringLiteral("Acero de armar (fyk)"), slab_.cboFyk);
    llosaLayout->setColumnMinimumWidth(2, 30);
    return fraLlosa;
}

// The admissible deflection L / X.
QGroupBox* LostFormworkInputForm::buildDeflectionFrame() {
    QGroupBox* fraDeform = frame(this, "fraDeform", QStringLiteral("Flecha admisible"));
    txtDeform_ = numericBox(fraDeform, "txtDeform", 4, design_.decimalKey);
    txtDeform_->setToolTip(QStringLiteral("Ratio de flecha"));
    txtDeform_->setAlignment(Qt::AlignCenter);
    auto* numerator = new QLabel(QStringLiteral("L"), fraDeform);
    numerator->setAlignment(Qt::AlignCenter);
    auto* fractionBar = new QFrame(fraDeform);
    fractionBar->setFrameShape(QFrame::HLine);
    auto* deformLayout = new QGridLayout(fraDeform);
    deformLayout->setVerticalSpacing(2);
    deformLayout->addWidget(new QLabel(QStringLiteral("Flecha máxima ="), fraDeform), 0, 0, 3, 1);
    deformLayout->addWidget(numerator, 0, 1);
    deformLayout->addWidget(fractionBar, 1, 1);
    deformLayout->addWidget(txtDeform_, 2, 1);
    return fraDeform;
}

// The load factors and admissible deflections the calculation uses.
QGroupBox* LostFormworkInputForm::buildCoefficientsFrame() {
    QGroupBox* fraCoeficients =
        frame(this, "fraCoeficients", QStringLiteral("Coeficientes ponderación/flechas máximas"),
              QStringLiteral("Coeficientes de ponderación y flechas admisibles utilizadas en los "
                             "cálculos"));
    auto* txtFire = new QLineEdit(QStringLiteral("( tipo de Edificio )"), fraCoeficients);
    txtFire->setObjectName(QStringLiteral("txtFire"));
    txtFire->setReadOnly(true);
    txtFire->setFocusPolicy(Qt::NoFocus);
    txtFire->setAlignment(Qt::AlignCenter);
    auto* coeficientsLayout = new QVBoxLayout(fraCoeficients);
    coeficientsLayout->addWidget(picture(fraCoeficients, "Picture1", QStringLiteral("CoefEP.bmp")));
    coeficientsLayout->addWidget(txtFire);
    return fraCoeficients;
}

// "<< Atrás", "SALIR" and ">> OK >>".
QHBoxLayout* LostFormworkInputForm::buildButtonRow() {
    auto* cmdUndo = backButton(this);
    auto* cmdEXIT = button(this, "cmdEXIT", kExit, kExitToolTip);
    auto* cmdOK = button(this, "cmdOK", QStringLiteral(">> OK >>"));
    setDefaultButton(cmdOK);
    setCancelButton(cmdEXIT);
    connect(cmdOK, &QPushButton::clicked, this, [this] { showOutcome(calculate()); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] {
        if (!this->navigator().mayLetDesignGo()) {
            return;
        }
        this->navigator().unload(design_.name);
        this->navigator().show(form_name::frmDecidir);
    });
    connect(cmdEXIT, &QPushButton::clicked, this, [this] { this->navigator().endProgram(); });
    return buttonRow(cmdUndo, cmdEXIT, cmdOK);
}

void LostFormworkInputForm::addOwnFrame(QGroupBox* frame) {
    ownRow_->addWidget(frame, 1);
    // Tab goes on from the deflection ratio to the frame's boxes, then to the buttons.
    QWidget* previous = txtDeform_;
    for (QLineEdit* box : frame->findChildren<QLineEdit*>()) {
        setTabOrder(previous, box);
        previous = box;
    }
}

calc::LostFormworkSlabControls LostFormworkInputForm::slabControls() const {
    calc::LostFormworkSlabControls f;
    readSlab(slab_, f);
    f.txtDeform = txtDeform_->text().toStdString();
    return f;
}

void LostFormworkInputForm::placeSlabControls(const calc::LostFormworkSlabControls& slab) {
    placeSlab(slab, slab_);
    txtDeform_->setText(QString::fromStdString(slab.txtDeform));
}

void LostFormworkInputForm::showOutcome(const calc::LostFormworkResult& result) {
    Navigator& nav = navigator();
    // The calculation loads the result form, invisible, before its fire design and its last
    // checks: it stays loaded after a later stop, with the bar sketch it got.
    LostFormworkResultForm* results =
        result.resultFormLoaded ? &nav.loadAs<LostFormworkResultForm>(design_.resultForm) : nullptr;
    if (results != nullptr && !result.outcome.picture.empty()) {
        results->showBarPicture(result.outcome.picture);
    }
    if (showMessagesAndStop(*this, result.outcome)) {
        return;
    }
    KORVENT_ASSERT(results != nullptr, "a calculation that did not stop loaded its result form");
    results->showResult(result);
    nav.hide(design_.name);
    nav.show(design_.resultForm);
}

LostFormworkResultForm::LostFormworkResultForm(Navigator& navigator, Design design)
    : Form(navigator), design_(std::move(design)) {
    setWindowTitle(design_.caption);
    for (const char* name : {"lblQmàx", "lblApuntalament", "lblAnegmin", "lblG", "lblAneg",
                             "lblVolum", "lblEF", "lblApos", "lblDpos"}) {
        captions_[name] = label(this, name, {});
    }

    QGroupBox* fraDades = frame(this, "fraDades", QStringLiteral("Parámetros de Losa escogidos"));
    txtDades_ = new ParameterBox(fraDades);
    txtDades_->setObjectName(QStringLiteral("txtDades"));
    txtDades_->setToolTip(QStringLiteral("Parámetros de cálculo"));
    // Shown, not edited: no caret, no focus.
    txtDades_->setFocusPolicy(Qt::NoFocus);
    txtDades_->setTextInteractionFlags(Qt::NoTextInteraction);
    txtDades_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int lines = 5;
    txtDades_->setFixedHeight(txtDades_->fontMetrics().lineSpacing() * lines + 12);
    (new QVBoxLayout(fraDades))->addWidget(txtDades_);

    // Bottom reinforcement: fire class, area and bar per rib, and the bar's position.
    QGroupBox* fraApos = frame(this, "fraApos", QStringLiteral("Armadura Positivos"),
                               QStringLiteral("Armadura de Resistencia al fuego"));
    auto* aposRow = new QHBoxLayout;
    for (QLabel* value : {captions_["lblEF"], captions_["lblApos"], captions_["lblDpos"]}) {
        value->setParent(fraApos);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }
    aposRow->addStretch();
    // "(  f" in the Symbol font reads as an opening parenthesis and phi.
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel(QStringLiteral("R"), fraApos), captions_["lblEF"],
             new QLabel(QStringLiteral("min"), fraApos), captions_["lblApos"],
             new QLabel(QStringLiteral("mm²/m"), fraApos),
             new QLabel(QStringLiteral("(  φ"), fraApos), captions_["lblDpos"],
             new QLabel(QStringLiteral("mm/onda"), fraApos),
             new QLabel(QStringLiteral(" )"), fraApos)}) {
        aposRow->addWidget(w);
    }
    aposRow->addStretch();
    imgApos_ = picture(fraApos, "imgApos", {},
                       QStringLiteral("Posición del redondo de la Armadura Inferior"));
    imgApos_->setAlignment(Qt::AlignCenter);
    auto* aposLayout = new QVBoxLayout(fraApos);
    aposLayout->addLayout(aposRow);
    aposLayout->addWidget(imgApos_, 1);

    auto* cmdUndo = backButton(this);
    auto* cmdEXIT = button(this, "cmdEXIT", kExit, kExitToolTip);
    auto* cmdInforme = button(this, "cmdInforme", QStringLiteral("Memoria de Cálculo"),
                              QStringLiteral("Ver Informe Detallado de Cálculo"));
    setDefaultButton(cmdInforme);
    setCancelButton(cmdEXIT);
    connect(cmdUndo, &QPushButton::clicked, this, [this] {
        this->navigator().unload(design_.name);
        this->navigator().show(design_.inputForm);
    });
    connect(cmdEXIT, &QPushButton::clicked, this, [this] { this->navigator().endProgram(); });
    connect(cmdInforme, &QPushButton::clicked, this, &LostFormworkResultForm::cmdInformeClick);

    auto* grid = new QGridLayout(this);
    grid->addWidget(fraDades, 0, 0, 1, 2);
    grid->addWidget(
        resultFrame(this, QStringLiteral("Sobrecarga Máxima de Uso"),
                    QStringLiteral("Incluye Sobrecarga de uso, falso techo, tabiquería y el resto "
                                   "de elementos auxiliares (SIN MAYORAR)"),
                    captions_["lblQmàx"], QStringLiteral("kN/m²")),
        1, 0);
    grid->addWidget(resultFrame(this, QStringLiteral("Apuntalamiento provisional"), {},
                                captions_["lblApuntalament"]),
                    1, 1);
    grid->addWidget(resultFrame(this, QStringLiteral("Armadura Antifisuración"),
                                QStringLiteral("Armadura mínima de Negativos"),
                                captions_["lblAnegmin"], QStringLiteral("mm²/m")),
                    2, 0);
    grid->addWidget(resultFrame(this, QStringLiteral("Peso Propio de la Losa"), design_.toolTipG,
                                captions_["lblG"], QStringLiteral("kN/m²")),
                    2, 1);
    grid->addWidget(
        resultFrame(this, QStringLiteral("Armadura Negativos"),
                    QStringLiteral("Armadura Negativos en apoyos. Recubrimiento de 20 mm"),
                    captions_["lblAneg"], QStringLiteral("mm²/m")),
        3, 0);
    grid->addWidget(resultFrame(this, QStringLiteral("Volumen de Hormigón"), design_.toolTipVolum,
                                captions_["lblVolum"], QStringLiteral("m³/m²")),
                    3, 1);
    grid->addWidget(fraApos, 4, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->addLayout(buttonRow(cmdUndo, cmdEXIT, cmdInforme), 5, 0, 1, 2);
}

void LostFormworkResultForm::showBarPicture(const std::string& file) {
    showPicture(*imgApos_, fromUtf8(file));
}

void LostFormworkResultForm::showResult(const calc::LostFormworkResult& result) {
    shown_ = result;
    for (const auto& [control, caption] : result.outcome.captions) {
        if (control == "txtDades") {
            txtDades_->setPlainText(fromUtf8(caption));
        } else if (const auto found = captions_.find(control); found != captions_.end()) {
            found->second->setText(fromUtf8(caption));
        }
    }
}

void LostFormworkResultForm::cmdInformeClick() {
    Navigator& nav = navigator();
    const DesignState& state = nav.state();
    const reports::Report report = design_.writeReport(state, shown_, messages());
    nav.loadAs<ReportWindow>(design_.reportForm)
        .showReport(report, fromUtf8(fireFactorText(state.v.FactorFoc)),
                    fromUtf8(reports::deflectionRatioText(state.v2.RatioFlecha)));
    nav.hide(design_.name);
    nav.show(design_.reportForm);
}

} // namespace korvent::ui
