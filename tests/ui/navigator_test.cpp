#include "shell_fixture.h"
#include "ui/shell/form_names.h"
#include "ui/shell/frm_brenic.h"
#include "ui/shell/frm_decidir.h"
#include "ui/shell/twips.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

// A form with one text box designed with the text "disseny".
class EntryForm : public Form {
public:
    explicit EntryForm(Navigator& navigator) : Form(navigator) {
        place(335, 0, 4800, 3000);
        setBorder(Border::FixedWithCloseBox);
        auto* txtDada = new QLineEdit(QStringLiteral("disseny"), this);
        txtDada->setObjectName(QStringLiteral("txtDada"));
        (new QVBoxLayout(this))->addWidget(txtDada);
    }
};

// EntryForm stands under the name of a form the shell's own forms leave free.
constexpr FormName kEntry = form_name::frmMalles;

QString entry(Navigator& navigator) {
    return navigator.form(kEntry)->findChild<QLineEdit*>(QStringLiteral("txtDada"))->text();
}

} // namespace

class NavigatorTest : public QObject {
    Q_OBJECT

private slots:
    void twips_data();
    void twips();
    void hiddenKeepsUnloadedStartsAfresh();
    void closeBoxUnloads();
    void unregisteredFormIsNotShown();
    void formsArePlacedInTheFrame();
    void typedAccessGivesTheRegisteredForm();
    void typedAccessToAnotherClassStops();
    void everyNamedFormIsRegistered();
};

void NavigatorTest::twips_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("frame width") << 15360 << 1024;
    QTest::newRow("frame top") << -105 << -7;
    QTest::newRow("two thirds of a pixel round up") << 2050 << 137;
    QTest::newRow("a third of a pixel rounds down") << 2045 << 136;
    QTest::newRow("zero") << 0 << 0;
}

void NavigatorTest::twips() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
}

void NavigatorTest::hiddenKeepsUnloadedStartsAfresh() {
    FormRegistry forms = shellForms();
    forms.add<EntryForm>(kEntry);
    Shell shell(1024, 768, std::move(forms));
    Navigator& navigator = shell.navigator();
    navigator.show(kEntry);
    navigator.form(kEntry)
        ->findChild<QLineEdit*>(QStringLiteral("txtDada"))
        ->setText(QStringLiteral("escrit"));

    navigator.hide(kEntry);
    QVERIFY(!navigator.isShown(kEntry));
    navigator.show(kEntry);
    QCOMPARE(entry(navigator), QStringLiteral("escrit"));

    navigator.unload(kEntry);
    QVERIFY(!navigator.isLoaded(kEntry));
    navigator.show(kEntry);
    QCOMPARE(entry(navigator), QStringLiteral("disseny"));
}

void NavigatorTest::closeBoxUnloads() {
    FormRegistry forms = shellForms();
    forms.add<EntryForm>(kEntry);
    Shell shell(1024, 768, std::move(forms));
    Form* form = shell.startAt(kEntry);
    QPointer<QWidget> window = form->parentWidget();
    QVERIFY(window->close());
    QVERIFY(!shell.navigator().isLoaded(kEntry));
    QTRY_VERIFY(window == nullptr);
    QVERIFY(shell.frame.isVisible());
}

void NavigatorTest::unregisteredFormIsNotShown() {
    Shell shell;
    QCOMPARE(shell.navigator().show(form_name::frmCostos), nullptr);
    QVERIFY(!shell.navigator().isLoaded(form_name::frmCostos));
}

void NavigatorTest::formsArePlacedInTheFrame() {
    Shell shell;
    Form* decidir = shell.startAt(form_name::frmDecidir);
    QCOMPARE(decidir->parentWidget()->geometry(), QRect(357, 133, 320, 296));
}

void NavigatorTest::typedAccessGivesTheRegisteredForm() {
    Shell shell;
    shell.startAt(form_name::frmBrenic);
    FrmDecidir& decidir = shell.navigator().loadAs<FrmDecidir>(form_name::frmDecidir);
    QCOMPARE(static_cast<Form*>(&decidir), shell.navigator().form(form_name::frmDecidir));
    QVERIFY(!shell.navigator().isShown(form_name::frmDecidir));
    QCOMPARE(static_cast<Form*>(&shell.navigator().showAs<FrmDecidir>(form_name::frmDecidir)),
             static_cast<Form*>(&decidir));
    QVERIFY(shell.navigator().isShown(form_name::frmDecidir));
}

// Asking for a form as a class it is not registered as stops the program with the reason on
// the standard error instead of handing out a pointer of the wrong type.
void NavigatorTest::typedAccessToAnotherClassStops() {
    const auto stopsWithAbort = [](void (*access)(Navigator&)) {
        const pid_t child = fork();
        if (child == 0) {
            // The test runner's own crash handler would print a stack trace for the abort.
            std::signal(SIGABRT, SIG_DFL);
            Shell shell;
            access(shell.navigator());
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT;
    };
    QVERIFY(stopsWithAbort([](Navigator& nav) { nav.loadAs<FrmBrenic>(form_name::frmDecidir); }));
    QVERIFY(stopsWithAbort([](Navigator& nav) { nav.showAs<FrmDecidir>(form_name::frmCostos); }));
}

void NavigatorTest::everyNamedFormIsRegistered() {
    const FormRegistry forms = programForms();
    for (const FormName name : {form_name::frmXapa4,
                                form_name::frmEsquema,
                                form_name::frmBrenic,
                                form_name::frmDecidir,
                                form_name::frmCasParticular,
                                form_name::frmResultCasParticular,
                                form_name::frmMalles,
                                form_name::frmPreusUt,
                                form_name::frmCostos,
                                form_name::frmEncofratPerdut,
                                form_name::frmResultEncofratPerdut,
                                form_name::frmQ,
                                form_name::frmResultQ,
                                form_name::frmOptimo,
                                form_name::frmTaules,
                                form_name::frmResultSobreQ,
                                form_name::frmArmNeg,
                                form_name::frmPositius,
                                form_name::frmApos,
                                form_name::frmInforme,
                                form_name::frmInformeEncPerdut,
                                form_name::frmInformQ}) {
        QVERIFY2(forms.contains(name), qPrintable(name.text()));
    }
}

QTEST_MAIN(NavigatorTest)
#include "navigator_test.moc"
