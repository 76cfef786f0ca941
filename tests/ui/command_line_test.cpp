#include "ui/shell/command_line.h"

#include <QtTest>

using namespace korvent::ui;

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void usageIsSpanish();
};

void CommandLineTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << QStringList() << false << QString() << QString();
    QTest::newRow("one file") << QStringList{QStringLiteral("losa.korvent")} << false
                              << QStringLiteral("losa.korvent") << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << true << QString()
                            << QString();
    QTest::newRow("-h after a file")
        << QStringList{QStringLiteral("losa.korvent"), QStringLiteral("-h")} << true
        << QStringLiteral("losa.korvent") << QString();
    QTest::newRow("two files")
        << QStringList{QStringLiteral("losa.korvent"), QStringLiteral("otra losa.korvent")} << false
        << QStringLiteral("losa.korvent")
        << QStringLiteral("Se abre un solo fichero de datos a la vez. No se ha abierto:\n"
                          "otra losa.korvent");
    QTest::newRow("three files")
        << QStringList{QStringLiteral("a.korvent"), QStringLiteral("b.korvent"),
                       QStringLiteral("c.korvent")}
        << false << QStringLiteral("a.korvent")
        << QStringLiteral("Se abre un solo fichero de datos a la vez. No se han abierto:\n"
                          "b.korvent\nc.korvent");
}

void CommandLineTest::commandLine() {
    QFETCH(QStringList, arguments);
    const CommandLine line = readCommandLine(arguments);
    QTEST(line.help, "help");
    QTEST(line.designFile, "file");
    QTEST(QString::fromStdString(ignoredFilesMessage(line.ignored)), "message");
}

void CommandLineTest::usageIsSpanish() {
    QCOMPARE(
        commandLineUsage(),
        QStringLiteral("Uso: korvent [FICHERO.korvent]\n"
                       "VALDORA KORVENT, cálculo de forjados colaborantes sobre la chapa KORVENT.\n"
                       "Con FICHERO.korvent abre ese fichero de datos; sin él empieza por la "
                       "presentación.\n"
                       "Se abre un solo fichero de datos a la vez.\n"
                       "  -h, --help   muestra esta ayuda y termina\n"
                       "Los cálculos desde la línea de órdenes: korvent-cli --help\n"));
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
