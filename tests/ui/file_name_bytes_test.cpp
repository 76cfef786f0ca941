#include "shell_fixture.h"
#include "ui/design_files/design_document.h"
#include "ui/design_files/file_name_bytes.h"
#include "ui/shell/form_names.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

using namespace korvent::ui;
using namespace korvent::ui::testing;

// File names as bytes: one that is not valid UTF-8 comes back byte for byte, and the desktop
// opens the design it names as the command line does.
class FileNameBytesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void validNamesReadAsQtReadsThem();
    void namesThatAreNotUtf8ComeBackWhole_data();
    void namesThatAreNotUtf8ComeBackWhole();
    void aDesignWhoseNameIsNotUtf8Opens();

private:
    QTemporaryDir settings_;
};

// The recent files go to a folder of the test, never to the user's settings.
void FileNameBytesTest::initTestCase() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void FileNameBytesTest::validNamesReadAsQtReadsThem() {
    const QByteArray name = "/tmp/losa ñ € 𝄞.korvent";
    QCOMPARE(fileNameOfBytes(name), QFile::decodeName(name));
    QCOMPARE(bytesOfFileName(QFile::decodeName(name)), name);
    QCOMPARE(bytesOfFileName(QStringLiteral("/tmp/a.korvent")), QByteArray("/tmp/a.korvent"));
}

void FileNameBytesTest::namesThatAreNotUtf8ComeBackWhole_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("latin1") << QByteArray("/tmp/a\xf1o.korvent");
    QTest::newRow("stray") << QByteArray("/tmp/\xff\xfe.korvent");
    QTest::newRow("cut") << QByteArray("/tmp/a\xe2\x82");
    QTest::newRow("overlong") << QByteArray("/tmp/\xc0\xaf");
    QTest::newRow("surrogate") << QByteArray("/tmp/\xed\xa0\x80");
}

void FileNameBytesTest::namesThatAreNotUtf8ComeBackWhole() {
    QFETCH(QByteArray, name);
    // Qt's own way loses the name; this one keeps it.
    QVERIFY(QFile::encodeName(QFile::decodeName(name)) != name);
    QCOMPARE(bytesOfFileName(fileNameOfBytes(name)), name);
    QCOMPARE(QByteArray::fromStdString(pathOfFileName(fileNameOfBytes(name)).string()), name);
}

void FileNameBytesTest::aDesignWhoseNameIsNotUtf8Opens() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray name = QFile::encodeName(folder.path()) + "/losa\xf1.korvent";
    std::ofstream(name.toStdString())
        << R"({"formato": "korvent-datos", "version": 1, "calculo": "tabla", "entradas": {}})";
    Shell shell(1024, 768, programForms());
    shell.startAt(form_name::frmDecidir);
    QVERIFY(shell.frame.designs().open(fileNameOfBytes(name)));
    QVERIFY(shell.messages.boxes.isEmpty());
    QVERIFY(shell.navigator().isShown(form_name::frmTaules));
}

QTEST_MAIN(FileNameBytesTest)
#include "file_name_bytes_test.moc"
