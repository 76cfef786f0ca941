#include "form_controls.h"
#include "shell_fixture.h"
#include "ui/shell/save_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <optional>

using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

// A save dialog the user closes without choosing a file.
class CancelledSaveDialog final : public SaveDialog {
public:
    std::optional<SaveChoice> ask(QWidget* /*parent*/) override {
        ++asked;
        return std::nullopt;
    }
    int asked = 0;
};

// A key as the user presses it: to the control that has the focus.
void press(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClick(focused, key);
}

// enterDeck08C25TwoSpans3mR60 with 3 kN/m² (lost-formwork design) or a 10 mm bar and 300 mm²/m
// over the supports (maximum load); the depth is left to the caller.
void enterLostFormwork(Form* input, bool maximumLoad) {
    enterDeck08C25TwoSpans3mR60(input);
    if (maximumLoad) {
        QTest::keyClicks(child<QLineEdit>(input, "txtFipos"), "10");
        QTest::keyClicks(child<QLineEdit>(input, "txtAneg"), "300");
    } else {
        QTest::keyClicks(child<QLineEdit>(input, "txtQmax"), "3");
    }
}

// The input form of each calculation that has the depth list, with the other inputs entered.
struct DepthForm {
    FormName input;
    FormName result;
    void (*enter)(Form*);
};
const DepthForm kDepthForms[] = {
    {form_name::frmCasParticular, form_name::frmResultCasParticular, enterDeck08C25OneSpan3mR60},
    {form_name::frmEncofratPerdut, form_name::frmResultEncofratPerdut,
     [](Form* input) { enterLostFormwork(input, false); }},
    {form_name::frmQ, form_name::frmResultQ, [](Form* input) { enterLostFormwork(input, true); }},
};

// The way a user reaches a form that is not shown straight: "cmdOK" on the input form of its
// calculation, then on some the button `next` of the form that shows.
struct Route {
    FormName form;
    FormName input;
    std::optional<FormName> shown = std::nullopt;
    const char* next = nullptr;
};
const Route kRoutes[] = {
    {form_name::frmResultCasParticular, form_name::frmCasParticular},
    {form_name::frmPreusUt, form_name::frmCasParticular, form_name::frmResultCasParticular,
     "cmdCost"},
    {form_name::frmInforme, form_name::frmCasParticular, form_name::frmResultCasParticular,
     "cmdInforme"},
    {form_name::frmResultSobreQ, form_name::frmTaules},
    {form_name::frmArmNeg, form_name::frmTaules, form_name::frmResultSobreQ, "cmdNegatius"},
    {form_name::frmPositius, form_name::frmTaules, form_name::frmResultSobreQ, "cmdPositius"},
    {form_name::frmResultEncofratPerdut, form_name::frmEncofratPerdut},
    {form_name::frmResultQ, form_name::frmQ},
};

// Enters what the calculation of the input form `input` needs to reach its result.
void enterInputs(Form* form, FormName input) {
    for (const DepthForm& depthForm : kDepthForms) {
        if (depthForm.input == input) {
            depthForm.enter(form);
            child<QComboBox>(form, "cboH")->setCurrentIndex(3);
        }
    }
    if (input == form_name::frmTaules) {
        for (const auto& [list, index] : {std::pair{"cboEspesorXapa", 0},
                                          {"cboFyap", 1},
                                          {"cboFck", 0},
                                          {"cboFoc", 1},
                                          {"cboFyk", 1}}) {
            child<QComboBox>(form, list)->setCurrentIndex(index);
        }
        child<QRadioButton>(form, "optDoble")->setChecked(true);
    }
}

// Brings the program to form `name` the way a user gets there, the form just shown.
Form* reach(Shell& shell, FormName name) {
    Navigator& nav = shell.navigator();
    const Route* route = std::ranges::find(kRoutes, name, &Route::form);
    if (route == std::ranges::end(kRoutes)) {
        shell.startAt(name);
    } else {
        Form* input = shell.startAt(route->input);
        enterInputs(input, route->input);
        click(input, "cmdOK");
        if (route->shown) {
            click(nav.form(*route->shown), route->next);
        }
    }
    return nav.isShown(name) ? nav.form(name) : nullptr;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void enterOnAFormJustShownPressesItsDefaultButton_data();
    void enterOnAFormJustShownPressesItsDefaultButton();
    void enterOnTheSingleCaseReportJustShownOpensTheSaveDialog();
    void enterOnAFocusedButtonPressesIt();
    void oneEnterRunsTheCalculationWithTheCompletedDepth_data();
    void oneEnterRunsTheCalculationWithTheCompletedDepth();
    void depthListRowsAreAsRoomyAsTheOtherLists();
};

void KeyboardTest::enterOnAFormJustShownPressesItsDefaultButton_data() {
    QTest::addColumn<FormName>("form");
    QTest::addColumn<QString>("defaultButton");
    for (const auto& [form, button] : {
             std::pair{form_name::frmBrenic, "cmdOK"},
             {form_name::frmDecidir, "cmdContinuar"},
             {form_name::frmCasParticular, "cmdOK"},
             {form_name::frmResultCasParticular, "cmdInforme"},
             {form_name::frmPreusUt, "cmdContinuar"},
             {form_name::frmTaules, "cmdOK"},
             {form_name::frmResultSobreQ, "cmdNegatius"},
             {form_name::frmArmNeg, "cmdPositius"},
             {form_name::frmPositius, "cmdApos"},
             {form_name::frmEncofratPerdut, "cmdOK"},
             {form_name::frmResultEncofratPerdut, "cmdInforme"},
             {form_name::frmQ, "cmdOK"},
             {form_name::frmResultQ, "cmdInforme"},
         }) {
        QTest::newRow(qPrintable(form.text())) << form << QString::fromLatin1(button);
    }
}

void KeyboardTest::enterOnAFormJustShownPressesItsDefaultButton() {
    QFETCH(FormName, form);
    QFETCH(QString, defaultButton);
    Shell shell(1024, 768, programForms());
    Form* shown = reach(shell, form);
    QVERIFY(shown != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(shown->window()));
    auto* button = child<QPushButton>(shown, defaultButton.toLatin1().constData());
    QCOMPARE(shown->defaultButton(), button);
    QTRY_VERIFY(shown->isAncestorOf(QApplication::focusWidget()));
    const QList<QPushButton*> buttons = shown->findChildren<QPushButton*>();
    QSignalSpy defaultPressed(button, &QPushButton::clicked);
    std::vector<std::unique_ptr<QSignalSpy>> otherPressed;
    for (QPushButton* other : buttons) {
        if (other != button) {
            otherPressed.push_back(std::make_unique<QSignalSpy>(other, &QPushButton::clicked));
        }
    }

    press(Qt::Key_Return);

    QCOMPARE(defaultPressed.count(), 1);
    for (const auto& spy : otherPressed) {
        QCOMPARE(spy->count(), 0);
    }
}

// The report names its save button for the focus: Enter saves, and "Nuevo", the default button,
// which would throw the case away, is not pressed.
void KeyboardTest::enterOnTheSingleCaseReportJustShownOpensTheSaveDialog() {
    Shell shell(1024, 768, programForms());
    CancelledSaveDialog dialog;
    ScopedSaveDialog scope(dialog);
    Form* report = reach(shell, form_name::frmInforme);
    QVERIFY(report != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(report->window()));
    QCOMPARE(report->defaultButton(), child<QPushButton>(report, "cmdOK"));
    auto* save = child<QPushButton>(report, "cmdGuardarMemòria");
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(save));

    press(Qt::Key_Return);
    press(Qt::Key_Return);

    QCOMPARE(dialog.asked, 2);
    QVERIFY(shell.navigator().isShown(form_name::frmInforme));
    QVERIFY(shell.navigator().isLoaded(form_name::frmResultCasParticular));
}

void KeyboardTest::enterOnAFocusedButtonPressesIt() {
    Shell shell(1024, 768, programForms());
    Form* table = reach(shell, form_name::frmResultSobreQ);
    QVERIFY(QTest::qWaitForWindowActive(table->window()));
    auto* cmdUndo = child<QPushButton>(table, "cmdUndo");
    cmdUndo->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cmdUndo));
    press(Qt::Key_Return);
    QVERIFY(shell.navigator().isShown(form_name::frmTaules));
    QVERIFY(!shell.navigator().isLoaded(form_name::frmResultSobreQ));
}

void KeyboardTest::oneEnterRunsTheCalculationWithTheCompletedDepth_data() {
    QTest::addColumn<int>("form");
    for (int i = 0; i < int(std::size(kDepthForms)); ++i) {
        QTest::newRow(qPrintable(kDepthForms[i].input.text())) << i;
    }
}

void KeyboardTest::oneEnterRunsTheCalculationWithTheCompletedDepth() {
    QFETCH(int, form);
    const DepthForm& depthForm = kDepthForms[form];
    Shell shell(1024, 768, programForms());
    Form* input = shell.startAt(depthForm.input);
    QVERIFY(QTest::qWaitForWindowActive(input->window()));
    depthForm.enter(input);
    auto* cboH = child<QComboBox>(input, "cboH");
    cboH->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cboH));

    QTest::keyClicks(cboH, "130");
    QCOMPARE(cboH->currentText(), QStringLiteral("130 mm"));
    press(Qt::Key_Return);

    QCOMPARE(shell.messages.boxes, QStringList());
    QVERIFY(shell.navigator().isShown(depthForm.result));
    QCOMPARE(shell.state.v.H, 130.0f);
}

void KeyboardTest::depthListRowsAreAsRoomyAsTheOtherLists() {
    for (const DepthForm& depthForm : kDepthForms) {
        Shell shell(1024, 768, programForms());
        Form* input = shell.startAt(depthForm.input);
        const QAbstractItemView* depths = child<QComboBox>(input, "cboH")->view();
        const QAbstractItemView* concretes = child<QComboBox>(input, "cboFck")->view();
        QCOMPARE(depths->sizeHintForRow(0), concretes->sizeHintForRow(0));
    }
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
