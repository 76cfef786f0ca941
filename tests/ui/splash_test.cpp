#include "shell_fixture.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

// Makes the running timer "Timer1" of `form` tick at once and returns its designed interval.
int tickTimer1(Form& form) {
    auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    if (timer == nullptr || !timer->isActive()) {
        return -1;
    }
    const int interval = timer->interval();
    timer->start(0);
    return interval;
}

} // namespace

class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void xapa4TimerLeadsToEsquema();
    void xapa4Keys_data();
    void xapa4Keys();
    void esquemaLeadsToBrenic_data();
    void esquemaLeadsToBrenic();
    void brenicLeadsToDecidir_data();
    void brenicLeadsToDecidir();
};

void SplashTest::xapa4TimerLeadsToEsquema() {
    Shell shell;
    shell.frame.start();
    Form* xapa4 = shell.navigator().form(form_name::frmXapa4);
    QVERIFY(xapa4 != nullptr);
    QCOMPARE(tickTimer1(*xapa4), 1000);
    QTRY_VERIFY(shell.navigator().isShown(form_name::frmEsquema));
    QVERIFY(!shell.navigator().isLoaded(form_name::frmXapa4));
}

void SplashTest::xapa4Keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<FormName>("shown");
    QTest::newRow("Esc skips to frmBrenic") << int(Qt::Key_Escape) << form_name::frmBrenic;
    QTest::newRow("other keys do nothing") << int(Qt::Key_A) << form_name::frmXapa4;
    QTest::newRow("Enter does nothing") << int(Qt::Key_Return) << form_name::frmXapa4;
}

void SplashTest::xapa4Keys() {
    QFETCH(int, key);
    QFETCH(FormName, shown);
    Shell shell;
    shell.frame.start();
    QTest::keyClick(shell.navigator().form(form_name::frmXapa4), Qt::Key(key));
    QVERIFY(shell.navigator().isShown(shown));
    QCOMPARE(shell.navigator().isLoaded(form_name::frmXapa4), shown == form_name::frmXapa4);
    QVERIFY(!shell.navigator().isLoaded(form_name::frmEsquema));
}

void SplashTest::esquemaLeadsToBrenic_data() {
    QTest::addColumn<QString>("by");
    QTest::newRow("timer") << QStringLiteral("timer");
    QTest::newRow("click on the form") << QStringLiteral("form");
    QTest::newRow("click on Image1") << QStringLiteral("Image1");
    QTest::newRow("a letter") << QStringLiteral("a");
    QTest::newRow("Esc") << QStringLiteral("Esc");
    QTest::newRow("Tab") << QStringLiteral("Tab");
}

void SplashTest::esquemaLeadsToBrenic() {
    QFETCH(QString, by);
    Shell shell;
    Form* esquema = shell.startAt(form_name::frmEsquema);
    QCOMPARE(esquema->windowTitle(), QStringLiteral("ENSAYOS DE LABORATORIO"));

    if (by == "timer") {
        QCOMPARE(tickTimer1(*esquema), 3500);
    } else if (by == "form") {
        QTest::mouseClick(esquema, Qt::LeftButton, {}, QPoint(2, 2));
    } else if (by == "Image1") {
        QTest::mouseClick(esquema->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
    } else if (by == "a") {
        QTest::keyClick(esquema, Qt::Key_A);
    } else if (by == "Esc") {
        QTest::keyClick(esquema, Qt::Key_Escape);
    } else {
        QTest::keyClick(esquema, Qt::Key_Tab);
    }
    QTRY_VERIFY(shell.navigator().isShown(form_name::frmBrenic));
    QVERIFY(!shell.navigator().isLoaded(form_name::frmEsquema));
}

void SplashTest::brenicLeadsToDecidir_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("ACEPTAR") << false;
    QTest::newRow("Enter") << true;
}

void SplashTest::brenicLeadsToDecidir() {
    QFETCH(bool, byEnter);
    Shell shell;
    Form* brenic = shell.startAt(form_name::frmBrenic);
    auto* cmdOK = brenic->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QCOMPARE(cmdOK->text(), QStringLiteral("ACEPTAR"));
    if (byEnter) {
        QTest::keyClick(brenic, Qt::Key_Return);
    } else {
        QTest::mouseClick(cmdOK, Qt::LeftButton);
    }
    QVERIFY(shell.navigator().isShown(form_name::frmDecidir));
    QVERIFY(!shell.navigator().isLoaded(form_name::frmBrenic));
    QVERIFY(shell.messages.boxes.isEmpty());
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
