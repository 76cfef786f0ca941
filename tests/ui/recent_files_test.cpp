#include "form_controls.h"
#include "shell_fixture.h"
#include "ui/design_files/design_document.h"
#include "ui/design_files/recent_files.h"
#include "ui/shell/form_names.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

const QByteArray kSingleCase =
    R"({"formato": "korvent-datos", "version": 1, "calculo": "caso", "entradas": {}})";

void writeBytes(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

} // namespace

// The program's only setting, read from a settings folder of the test: a settings file that is
// no file or too large is neither read nor written, and names that are no sane path are passed
// over.
class RecentFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aPipeForSettingsIsNotOpened();
    void aHugeSettingsFileIsNotRead();
    void namesThatAreNoSanePathArePassedOver();
    void aFileThatFailsToOpenLeavesTheList();

private:
    QString settingsFile() const {
        return settings_.filePath(QStringLiteral("VALDORA/KORVENT.conf"));
    }

    QTemporaryDir settings_;
    QTemporaryDir folder_;
};

void RecentFilesTest::initTestCase() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void RecentFilesTest::init() {
    QDir(settings_.path()).removeRecursively();
    QVERIFY(QDir().mkpath(settings_.filePath(QStringLiteral("VALDORA"))));
}

// QSettings opens its file blocking: a pipe there would hold the program at start for good.
void RecentFilesTest::aPipeForSettingsIsNotOpened() {
    QCOMPARE(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    QVERIFY(recentFiles().isEmpty());
    addRecentFile(folder_.filePath(QStringLiteral("a.korvent")));
    removeRecentFile(folder_.filePath(QStringLiteral("a.korvent")));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(settingsFile()).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

void RecentFilesTest::aHugeSettingsFileIsNotRead() {
    const QByteArray huge =
        "[General]\nficherosRecientes=/" + QByteArray(kMaxSettingsFileSize, 'a') + ".korvent\n";
    writeBytes(settingsFile(), huge);
    QVERIFY(recentFiles().isEmpty());
    addRecentFile(folder_.filePath(QStringLiteral("a.korvent")));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), huge);
}

void RecentFilesTest::namesThatAreNoSanePathArePassedOver() {
    const QString good = folder_.filePath(QStringLiteral("losa ñ.korvent"));
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VALDORA"),
                           QStringLiteral("KORVENT"));
        settings.setValue(QStringLiteral("ficherosRecientes"),
                          QStringList{QString(), QStringLiteral("relativo.korvent"),
                                      "/" + QString(5000, 'a') + ".korvent",
                                      QStringLiteral("/tmp/\x1B[2Jx.korvent"),
                                      QStringLiteral("/tmp/a\nb.korvent"), good});
    }
    QCOMPARE(recentFiles(), QStringList{good});
    const QString other = folder_.filePath(QStringLiteral("otra.korvent"));
    addRecentFile(other);
    QCOMPARE(recentFiles(), (QStringList{other, good}));
}

// A recent file that cannot be opened any more is taken out of the list and the menu.
void RecentFilesTest::aFileThatFailsToOpenLeavesTheList() {
    const QString kept = folder_.filePath(QStringLiteral("sigue.korvent"));
    const QString gone = folder_.filePath(QStringLiteral("borrada.korvent"));
    writeBytes(kept, kSingleCase);
    writeBytes(gone, kSingleCase);
    Shell shell(1024, 768, programForms());
    shell.startAt(form_name::frmDecidir);
    QVERIFY(shell.frame.designs().open(gone));
    QVERIFY(shell.frame.designs().open(kept));
    QCOMPARE(recentFiles(), (QStringList{kept, gone}));
    QVERIFY(QFile::remove(gone));
    child<QAction>(&shell.frame, QStringLiteral("mnuReciente2"))->trigger();
    QCOMPARE(shell.messages.boxes.size(), 1);
    QCOMPARE(recentFiles(), QStringList{kept});
    QVERIFY(shell.frame.findChild<QAction*>(QStringLiteral("mnuReciente2")) == nullptr);
}

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
