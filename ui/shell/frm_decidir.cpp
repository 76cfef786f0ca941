#include "ui/shell/frm_decidir.h"

#include "print/calculation_names.h"
#include "ui/shell/form_names.h"
#include "ui/shell/message_box.h"
#include "ui/shell/navigator.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvent::ui {

namespace {

QRadioButton* option(QWidget* parent, const char* name, const QString& caption,
                     const QString& toolTip) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toolTip);
    return button;
}

QLabel* heading(QWidget* parent, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

FrmDecidir::FrmDecidir(Navigator& navigator) : Form(navigator) {
    place(5355, 2000, 4800, 4440);
    setWindowTitle(QStringLiteral("Tipo de Cálculo"));

    auto* frame1 = new QGroupBox(QStringLiteral("Escoger tipo de Cálculo"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    optCasParticular_ =
        option(frame1, "optCasParticular", QString::fromUtf8(print::kSingleCaseCalculation),
               QStringLiteral("Cálculo de una Losa particular"));
    optTaules_ = option(frame1, "optTaules", QString::fromUtf8(print::kLoadTableCalculation),
                        QStringLiteral("Cálculo de TABLAS"));
    optEncofratPerdut_ =
        option(frame1, "optEncofratPerdut", QStringLiteral("CÁLCULO ARMADURAS"),
               QStringLiteral("Cálculo de una Losa Particular como ENCOFRADO PERDIDO"));
    optQ_ = option(frame1, "optQ", QStringLiteral("CÁLCULO SOBRECARGA MÁXIMA"),
                   QStringLiteral("Cálculo Qmáx con Armadura prefijada"));

    auto* options = new QVBoxLayout(frame1);
    options->addWidget(heading(frame1, QStringLiteral("FORJADO COLABORANTE")));
    options->addWidget(optCasParticular_);
    options->addWidget(optTaules_);
    options->addSpacing(8);
    options->addWidget(heading(frame1, QStringLiteral("ENCOFRADO PERDIDO")));
    options->addWidget(optEncofratPerdut_);
    options->addWidget(optQ_);

    auto* cmdContinuar = new QPushButton(QStringLiteral("Continuar"), this);
    cmdContinuar->setObjectName(QStringLiteral("cmdContinuar"));
    cmdContinuar->setToolTip(QStringLiteral("Realizar el Cálculo"));
    setDefaultButton(cmdContinuar);
    connect(cmdContinuar, &QPushButton::clicked, this, &FrmDecidir::cmdContinuarClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(cmdContinuar, 0, Qt::AlignHCenter);
}

void FrmDecidir::cmdContinuarClick() {
    struct Choice {
        QRadioButton* option;
        FormName form;
        const char* calculation;
    };
    const Choice choices[] = {
        {optCasParticular_, form_name::frmCasParticular, print::kSingleCaseCalculation},
        {optEncofratPerdut_, form_name::frmEncofratPerdut, print::kLostFormworkCalculation},
        {optQ_, form_name::frmQ, print::kMaximumLoadCalculation},
        {optTaules_, form_name::frmTaules, print::kLoadTableCalculation},
    };
    for (const Choice& choice : choices) {
        if (!choice.option->isChecked()) {
            continue;
        }
        if (!navigator().isRegistered(choice.form)) {
            messages().show(std::string("El cálculo ") + choice.calculation +
                            " todavía no está disponible en esta versión del programa.");
            return;
        }
        navigator().unload(form_name::frmDecidir);
        navigator().show(choice.form);
        return;
    }
}

} // namespace korvent::ui
