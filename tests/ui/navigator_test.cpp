#include "shell_fixture.h"
#include "ui/twips.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <QtTest>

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

QString entry(Navigator& navigator) {
    return navigator.form(QStringLiteral("frmEntrada"))
        ->findChild<QLineEdit*>(QStringLiteral("txtDada"))
        ->text();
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
    forms.add<EntryForm>(QStringLiteral("frmEntrada"));
    Shell shell(1024, 768, std::move(forms));
    Navigator& navigator = shell.navigator();
    navigator.show(QStringLiteral("frmEntrada"));
    navigator.form(QStringLiteral("frmEntrada"))
        ->findChild<QLineEdit*>(QStringLiteral("txtDada"))
        ->setText(QStringLiteral("escrit"));

    navigator.hide(QStringLiteral("frmEntrada"));
    QVERIFY(!navigator.isShown(QStringLiteral("frmEntrada")));
    navigator.show(QStringLiteral("frmEntrada"));
    QCOMPARE(entry(navigator), QStringLiteral("escrit"));

    navigator.unload(QStringLiteral("frmEntrada"));
    QVERIFY(!navigator.isLoaded(QStringLiteral("frmEntrada")));
    navigator.show(QStringLiteral("frmEntrada"));
    QCOMPARE(entry(navigator), QStringLiteral("disseny"));
}

void NavigatorTest::closeBoxUnloads() {
    FormRegistry forms = shellForms();
    forms.add<EntryForm>(QStringLiteral("frmEntrada"));
    Shell shell(1024, 768, std::move(forms));
    Form* form = shell.startAt(QStringLiteral("frmEntrada"));
    QPointer<QWidget> window = form->parentWidget();
    QVERIFY(window->close());
    QVERIFY(!shell.navigator().isLoaded(QStringLiteral("frmEntrada")));
    QTRY_VERIFY(window == nullptr);
    QVERIFY(shell.frame.isVisible());
}

void NavigatorTest::unregisteredFormIsNotShown() {
    Shell shell;
    QCOMPARE(shell.navigator().show(QStringLiteral("frmCostos")), nullptr);
    QVERIFY(!shell.navigator().isLoaded(QStringLiteral("frmCostos")));
}

void NavigatorTest::formsArePlacedInTheFrame() {
    Shell shell;
    Form* decidir = shell.startAt(QStringLiteral("frmDecidir"));
    QCOMPARE(decidir->parentWidget()->geometry(), QRect(357, 133, 320, 296));
}

QTEST_MAIN(NavigatorTest)
#include "navigator_test.moc"
