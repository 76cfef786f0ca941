#include "shell_fixture.h"
#include "ui/shell/design_inputs.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

// A stand-in for a calculation's input form: its inputs are those of no design.
class InputForm : public Form, public DesignInputs {
public:
    explicit InputForm(Navigator& navigator) : Form(navigator) {}
    korvent::designs::Calculation calculation() const override {
        return korvent::designs::Calculation::SingleCase;
    }
    korvent::designs::Entries designEntries() const override { return {}; }
    void placeDesignEntries(const korvent::designs::Entries&) override {}
};

constexpr FormName kInputForms[] = {form_name::frmCasParticular, form_name::frmEncofratPerdut,
                                    form_name::frmQ, form_name::frmTaules};

} // namespace

class FrmDecidirTest : public QObject {
    Q_OBJECT

private slots:
    void controls();
    void noChoiceDoesNothing();
    void choices_data();
    void choices();
    void calculationNotYetInstalled_data();
    void calculationNotYetInstalled();
};

void FrmDecidirTest::controls() {
    Shell shell;
    Form* decidir = shell.startAt(form_name::frmDecidir);
    QCOMPARE(decidir->windowTitle(), QStringLiteral("Tipo de Cálculo"));
    auto* cmdContinuar = decidir->findChild<QPushButton*>(QStringLiteral("cmdContinuar"));
    QCOMPARE(cmdContinuar->text(), QStringLiteral("Continuar"));
    QCOMPARE(cmdContinuar->toolTip(), QStringLiteral("Realizar el Cálculo"));
    for (const auto* radio : decidir->findChildren<QRadioButton*>()) {
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
    }
}

void FrmDecidirTest::noChoiceDoesNothing() {
    Shell shell;
    Form* decidir = shell.startAt(form_name::frmDecidir);
    QTest::mouseClick(decidir->findChild<QPushButton*>(QStringLiteral("cmdContinuar")),
                      Qt::LeftButton);
    QVERIFY(shell.messages.boxes.isEmpty());
    QVERIFY(shell.navigator().isShown(form_name::frmDecidir));
    QCOMPARE(shell.navigator().form(form_name::frmDecidir), decidir);
}

void FrmDecidirTest::choices_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<FormName>("inputForm");
    QTest::newRow("CASO PARTICULAR")
        << "optCasParticular"
        << "CASO PARTICULAR"
        << "Cálculo de una Losa particular" << form_name::frmCasParticular;
    QTest::newRow("TABLA DE SOBRECARGAS") << "optTaules"
                                          << "TABLA DE SOBRECARGAS"
                                          << "Cálculo de TABLAS" << form_name::frmTaules;
    QTest::newRow("CÁLCULO ARMADURAS")
        << "optEncofratPerdut"
        << "CÁLCULO ARMADURAS"
        << "Cálculo de una Losa Particular como ENCOFRADO PERDIDO" << form_name::frmEncofratPerdut;
    QTest::newRow("CÁLCULO SOBRECARGA MÁXIMA")
        << "optQ"
        << "CÁLCULO SOBRECARGA MÁXIMA"
        << "Cálculo Qmáx con Armadura prefijada" << form_name::frmQ;
}

void FrmDecidirTest::choices() {
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(FormName, inputForm);
    FormRegistry forms = shellForms();
    for (const FormName name : kInputForms) {
        forms.add<InputForm>(name);
    }
    Shell shell(1024, 768, std::move(forms));
    Form* decidir = shell.startAt(form_name::frmDecidir);
    auto* radio = decidir->findChild<QRadioButton*>(option);
    QCOMPARE(radio->text(), caption);
    QCOMPARE(radio->toolTip(), toolTip);

    radio->setChecked(true);
    QTest::keyClick(decidir, Qt::Key_Return);

    QVERIFY(shell.messages.boxes.isEmpty());
    QVERIFY(!shell.navigator().isLoaded(form_name::frmDecidir));
    for (const FormName name : kInputForms) {
        QCOMPARE(shell.navigator().isShown(name), inputForm == name);
    }
}

void FrmDecidirTest::calculationNotYetInstalled_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("message");
    QTest::newRow("CASO PARTICULAR") << "optCasParticular"
                                     << "VALDORA KORVENT|El cálculo CASO PARTICULAR todavía no "
                                        "está disponible en esta versión del programa.";
    QTest::newRow("CÁLCULO SOBRECARGA MÁXIMA")
        << "optQ"
        << "VALDORA KORVENT|El cálculo ENCOFRADO PERDIDO, CÁLCULO SOBRECARGA MÁXIMA todavía no "
           "está disponible en esta versión del programa.";
}

void FrmDecidirTest::calculationNotYetInstalled() {
    QFETCH(QString, option);
    QFETCH(QString, message);
    Shell shell;
    Form* decidir = shell.startAt(form_name::frmDecidir);
    decidir->findChild<QRadioButton*>(option)->setChecked(true);
    QTest::mouseClick(decidir->findChild<QPushButton*>(QStringLiteral("cmdContinuar")),
                      Qt::LeftButton);
    QCOMPARE(shell.messages.boxes, QStringList{message});
    QVERIFY(shell.navigator().isShown(form_name::frmDecidir));
}

QTEST_MAIN(FrmDecidirTest)
#include "frm_decidir_test.moc"
