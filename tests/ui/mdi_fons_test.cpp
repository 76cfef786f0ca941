/*
 * Tests MdiFons, the frame that opens and closes the program, using fakes that record message
 * boxes and display mode changes in place of real ones. Starting on a screen other than 1024 x 768
 * announces the size, switches the mode and stores the original width and height in the shared
 * state. Closing, by the frame or through Navigator::endProgram, announces and restores that size
 * and unloads the forms. Records are cleared between start and end, so each half is compared
 * alone. A display that cannot switch modes must start and end with no announcement.
 */
#include "shell_fixture.h"

#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

// The empty list, used where no box or mode change is expected.
const QStringList kNone;
// The box expected at every end where the mode was changed at the start.
const QString kRestore =
    QStringLiteral("Restaurar Resolución|Se procede a restaurar la Resolución Original de su PC");

// A form whose only button is "SALIR".
class ExitForm : public Form {
public:
    explicit ExitForm(Navigator& navigator) : Form(navigator) {
        auto* cmdEXIT = new QPushButton(QStringLiteral("SALIR"), this);
        cmdEXIT->setObjectName(QStringLiteral("cmdEXIT"));
        setCancelButton(cmdEXIT);
        // SALIR ends through the navigator rather than by closing the frame; endRoutine checks
        // that both paths give the same ending.
        connect(cmdEXIT, &QPushButton::clicked, this, [this] { this->navigator().endProgram(); });
        (new QVBoxLayout(this))->addWidget(cmdEXIT);
    }
};
// ExitForm stands under the name of a form the shell's own forms leave free.
constexpr FormName kExitForm = form_name::frmCostos;

} // namespace

class MdiFonsTest : public QObject {
    Q_OBJECT

private slots:
    void startAndEnd_data();
    void startAndEnd();
    void endRoutine_data();
    void endRoutine();
    void frame();
    void screenWithoutModeChanges();
    void noModeChangeAnnouncedWhereNoneIsMade_data();
    void noModeChangeAnnouncedWhereNoneIsMade();
};

void MdiFonsTest::startAndEnd_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("startBoxes");
    QTest::addColumn<QStringList>("startChanges");
    QTest::addColumn<QStringList>("endBoxes");
    QTest::addColumn<QStringList>("endChanges");

    // Only a size that differs from 1024 x 768 causes a change; a difference in height alone is
    // enough.
    QTest::newRow("1024 x 768: nothing to change")
        << 1024 << 768 << kNone << kNone << kNone << kNone;
    QTest::newRow("1280 x 1024: changed and restored")
        << 1280 << 1024
        << QStringList{QStringLiteral("Resolución Actual|1280 x 1024"),
                       QStringLiteral("Resolución Optimizada|Se procede a cambiar la resolución "
                                      "a 1024 x 768")}
        << QStringList{QStringLiteral("1024x768 fields=0x180000 flags=0")} << QStringList{kRestore}
        << QStringList{QStringLiteral("1280x1024 fields=0x180000 flags=0")};
    QTest::newRow("1024 x 600: the height alone differs")
        << 1024 << 600
        << QStringList{QStringLiteral("Resolución Actual|1024 x 600"),
                       QStringLiteral("Resolución Optimizada|Se procede a cambiar la resolución "
                                      "a 1024 x 768")}
        << QStringList{QStringLiteral("1024x768 fields=0x180000 flags=0")} << QStringList{kRestore}
        << QStringList{QStringLiteral("1024x600 fields=0x180000 flags=0")};
}

void MdiFonsTest::startAndEnd() {
    QFETCH(int, width);
    QFETCH(int, height);
    Shell shell(width, height);
    // The fake display's result code. After close, ResultatResolucio must hold this value where a
    // restore was made and 0 where none was.
    shell.display.result = -2;

    shell.frame.start();
    QFETCH(QStringList, startBoxes);
    QFETCH(QStringList, startChanges);
    QCOMPARE(shell.messages.boxes, startBoxes);
    QCOMPARE(shell.display.changes, startChanges);
    if (!startChanges.isEmpty()) {
        // The mode asked for is the last one enumerated with only its size changed.
        QCOMPARE(shell.frame.modePantalla().bitsPerPel, 32u);
        QCOMPARE(shell.frame.modePantalla().displayFrequency, 75u);
    }
    // The original size is kept in the state as text.
    QCOMPARE(QString::fromStdString(shell.state.v.AmpladaOriginal), QString::number(width));
    QCOMPARE(QString::fromStdString(shell.state.v.AlcadaOriginal), QString::number(height));
    QVERIFY(shell.navigator().isShown(form_name::frmXapa4));

    shell.messages.boxes.clear();
    shell.display.changes.clear();
    shell.frame.close();
    QFETCH(QStringList, endBoxes);
    QFETCH(QStringList, endChanges);
    QCOMPARE(shell.messages.boxes, endBoxes);
    QCOMPARE(shell.display.changes, endChanges);
    QCOMPARE(shell.state.v.ResultatResolucio, endChanges.isEmpty() ? 0 : -2);
}

void MdiFonsTest::endRoutine_data() {
    QTest::addColumn<bool>("bySalir");
    QTest::newRow("SALIR") << true;
    QTest::newRow("close box of the frame") << false;
}

void MdiFonsTest::endRoutine() {
    QFETCH(bool, bySalir);
    // The exit form is added to the shell's own forms, and 1280 x 1024 makes the frame both switch
    // and restore.
    FormRegistry forms = shellForms();
    forms.add<ExitForm>(kExitForm);
    Shell shell(1280, 1024, std::move(forms));
    // ended must be emitted exactly once whichever way the program ends.
    QSignalSpy ended(&shell.frame, &MdiFons::ended);
    shell.frame.start();
    shell.navigator().show(kExitForm);
    shell.messages.boxes.clear();
    shell.display.changes.clear();

    if (bySalir) {
        QTest::mouseClick(
            shell.navigator().form(kExitForm)->findChild<QPushButton*>(QStringLiteral("cmdEXIT")),
            Qt::LeftButton);
    } else {
        QVERIFY(shell.frame.close());
    }

    QCOMPARE(shell.messages.boxes, QStringList{kRestore});
    QCOMPARE(shell.display.changes,
             QStringList{QStringLiteral("1280x1024 fields=0x180000 flags=0")});
    QCOMPARE(ended.count(), 1);
    QVERIFY(!shell.frame.isVisible());
    // Both the start form and the added form are unloaded at the end.
    QVERIFY(!shell.navigator().isLoaded(form_name::frmXapa4));
    QVERIFY(!shell.navigator().isLoaded(kExitForm));
}

void MdiFonsTest::frame() {
    Shell shell;
    shell.frame.start();
    QVERIFY(shell.frame.isVisible());
    QCOMPARE(shell.frame.objectName(), QStringLiteral("mdiFons"));
    QCOMPARE(shell.frame.windowTitle(), QStringLiteral("VALDORA KORVENT"));

    // Blue ground with a picture on it, drawn to the size of the client area.
    const QBrush ground = shell.frame.area().background();
    QCOMPARE(ground.style(), Qt::TexturePattern);
    const QImage picture = ground.textureImage().convertToFormat(QImage::Format_RGB32);
    // The texture is sized to the viewport, and its first pixel is blue. Since the whole image is
    // not plain blue, a picture is drawn on the ground.
    QCOMPARE(picture.size(), shell.frame.area().viewport()->size());
    QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 255));
    QImage blue(picture.size(), QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    QVERIFY(picture != blue);
}

void MdiFonsTest::screenWithoutModeChanges() {
    // Over a fake screen, the system settings list one mode, the screen's own size, at index 0,
    // none at index 1, and answer a change with kChangeFailed.
    const FakeScreen screen(1280, 1024);
    const auto display = systemDisplaySettings(screen);
    DisplayMode mode;
    QVERIFY(display->enumerate(0, mode));
    QCOMPARE(mode.pelsWidth, 1280u);
    QCOMPARE(mode.pelsHeight, 1024u);
    QVERIFY(!display->enumerate(1, mode));
    QCOMPARE(display->change(mode, 0), kChangeFailed);
}

// A system whose display mode the program cannot switch: the screen is measured, and no change is
// announced at the start or at the end, as none is made.
void MdiFonsTest::noModeChangeAnnouncedWhereNoneIsMade_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1280 x 1024") << 1280 << 1024;
    QTest::newRow("2048 x 1536") << 2048 << 1536;
    QTest::newRow("1024 x 768") << 1024 << 768;
}

void MdiFonsTest::noModeChangeAnnouncedWhereNoneIsMade() {
    QFETCH(int, width);
    QFETCH(int, height);
    MessageRecorder messages;
    // The frame is built directly, without a Shell, so it uses the system display settings that
    // switchesModes reports cannot change the mode.
    ScopedMessages scope(messages);
    korvent::DesignState state;
    const FakeScreen screen(width, height);
    const auto display = systemDisplaySettings(screen);
    QVERIFY(!display->switchesModes());
    MdiFons frame(shellForms(), state, screen, *display);

    frame.start();
    QCOMPARE(QString::fromStdString(state.v.AmpladaOriginal), QString::number(width));
    QCOMPARE(QString::fromStdString(state.v.AlcadaOriginal), QString::number(height));
    QVERIFY(frame.navigator().isShown(form_name::frmXapa4));
    QVERIFY(frame.close());

    // No box is recorded, even at the 1280 x 1024 that startAndEnd announces on its switching
    // display.
    QCOMPARE(messages.boxes, kNone);
}

QTEST_MAIN(MdiFonsTest)
#include "mdi_fons_test.moc"
