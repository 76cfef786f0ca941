#include "designs/design_file.h"
#include "form_controls.h"
#include "shell_fixture.h"
#include "ui/design_files/design_document.h"
#include "ui/design_files/design_file_dialog.h"
#include "ui/shell/form_names.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <variant>

using namespace korvent;
using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

// Answers the design file dialogs with a prepared file.
class AnsweredDialog final : public DesignFileDialog {
public:
    std::optional<QString> askOpen(QWidget*) override { return answer; }
    std::optional<QString> askSave(QWidget*, const QString&) override { return answer; }
    std::optional<QString> answer;
};

QByteArray singleCase(const char* span) {
    return QByteArray(R"({"formato": "korvent-datos", "version": 1, "calculo": "caso",
  "entradas": {"chapa": "0.8", "fyap": "280", "fck": "25", "tramos": "1", "canto": "120",
               "luz": ")") +
           span + R"(", "fuego": "60", "edificio": "AB", "fyk": "400"}})";
}

const QString kQuestion =
    QStringLiteral("¿Guardar los cambios en losa.korvent?|Guardar|No guardar|Cancelar");

// What the user does that lets the design on screen go.
enum class Step { Esc, Salir, MenuSalir, CloseBox, Open, Recent, Nuevo, Back };

// The span the design file `file` holds, as its text.
QString savedSpan(const QString& file) {
    const auto read = designs::readDesignFile(QFile::encodeName(file).toStdString());
    const auto* design = std::get_if<designs::Design>(&read);
    return design == nullptr ? QStringLiteral("(unreadable)")
                             : QString::fromStdString(design->entries.at("luz"));
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(korvent::Answer)

class UnsavedChangesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyWayOutAsksAboutUnsavedChanges_data();
    void everyWayOutAsksAboutUnsavedChanges();
    void failedSaveDoesNotGoOn();
    void nothingIsAskedWithoutUnsavedChanges();

private:
    // Opens losa.korvent (3 m) in a program that opened otro.korvent before, and changes the span
    // to 4 m; returns the input form.
    Form* editedDesign(Shell& shell);
    void take(Shell& shell, Form* input, Step step);

    QTemporaryDir settings_;
    QTemporaryDir folder_;
    QString file_;
    QString other_;
};

void UnsavedChangesTest::initTestCase() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    file_ = folder_.filePath(QStringLiteral("losa.korvent"));
    other_ = folder_.filePath(QStringLiteral("otro.korvent"));
}

Form* UnsavedChangesTest::editedDesign(Shell& shell) {
    for (const auto& [file, span] : {std::pair{other_, "2,5"}, {file_, "3"}}) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(singleCase(span)) < 0) {
            return nullptr;
        }
    }
    shell.startAt(form_name::frmDecidir);
    if (!shell.frame.designs().open(other_) || !shell.frame.designs().open(file_)) {
        return nullptr;
    }
    Form* input = shell.navigator().form(form_name::frmCasParticular);
    child<QLineEdit>(input, "txtLlum")->setText(QStringLiteral("4"));
    return input;
}

void UnsavedChangesTest::take(Shell& shell, Form* input, Step step) {
    switch (step) {
    case Step::Esc:
        QTest::keyClick(input, Qt::Key_Escape);
        break;
    case Step::Salir:
        click(input, "cmdExit");
        break;
    case Step::MenuSalir:
        child<QAction>(&shell.frame, QStringLiteral("mnuSalir"))->trigger();
        break;
    case Step::CloseBox:
        shell.frame.close();
        break;
    case Step::Open:
        child<QAction>(&shell.frame, QStringLiteral("mnuAbrir"))->trigger();
        break;
    case Step::Recent:
        child<QAction>(&shell.frame, QStringLiteral("mnuReciente2"))->trigger();
        break;
    case Step::Nuevo: {
        click(input, "cmdOK");
        Form* result = shell.navigator().form(form_name::frmResultCasParticular);
        QVERIFY(result != nullptr);
        click(result, "cmdInforme");
        Form* report = shell.navigator().form(form_name::frmInforme);
        QVERIFY(report != nullptr);
        click(report, "cmdOK");
        break;
    }
    case Step::Back:
        click(input, "cmdUndo");
        break;
    }
}

void UnsavedChangesTest::everyWayOutAsksAboutUnsavedChanges_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<Answer>("answer");
    const std::pair<const char*, Step> steps[] = {
        {"Esc", Step::Esc},
        {"SALIR", Step::Salir},
        {"Archivo > Salir", Step::MenuSalir},
        {"close box of the frame", Step::CloseBox},
        {"Ctrl+O", Step::Open},
        {"recent file", Step::Recent},
        {"Nuevo", Step::Nuevo},
        {"<< Atrás to the chooser", Step::Back},
    };
    const std::pair<const char*, Answer> answers[] = {
        {"Guardar", Answer::Accept},
        {"No guardar", Answer::Decline},
        {"Cancelar", Answer::Cancel},
    };
    for (const auto& [stepName, step] : steps) {
        for (const auto& [answerName, answer] : answers) {
            QTest::addRow("%s, %s", stepName, answerName) << step << answer;
        }
    }
}

void UnsavedChangesTest::everyWayOutAsksAboutUnsavedChanges() {
    QFETCH(Step, step);
    QFETCH(Answer, answer);
    Shell shell(1024, 768, programForms());
    QSignalSpy ended(&shell.frame, &MdiFons::ended);
    Form* input = editedDesign(shell);
    QVERIFY(input != nullptr);
    QCOMPARE(shell.frame.windowTitle(), QStringLiteral("VALDORA KORVENT - losa.korvent*"));
    AnsweredDialog dialog;
    dialog.answer = other_;
    const ScopedDesignFileDialog scope(dialog);
    shell.messages.answers = {answer};

    take(shell, input, step);

    QCOMPARE(shell.messages.questions, QStringList{kQuestion});
    QCOMPARE(shell.messages.boxes, QStringList());
    QCOMPARE(savedSpan(file_),
             answer == Answer::Accept ? QStringLiteral("4") : QStringLiteral("3"));
    const bool wentOn = shell.navigator().form(form_name::frmCasParticular) != input;
    QCOMPARE(wentOn, answer != Answer::Cancel);
    const bool ends = step == Step::Esc || step == Step::Salir || step == Step::MenuSalir ||
                      step == Step::CloseBox;
    QCOMPARE(ended.count(), ends && answer != Answer::Cancel ? 1 : 0);
    if (answer == Answer::Cancel) {
        QVERIFY(shell.frame.isVisible());
        QCOMPARE(child<QLineEdit>(input, "txtLlum")->text(), QStringLiteral("4"));
        QCOMPARE(shell.frame.designs().title(), QStringLiteral("VALDORA KORVENT - losa.korvent*"));
    }
}

// A save that fails shows its reason and goes no further: the edits stay on screen.
void UnsavedChangesTest::failedSaveDoesNotGoOn() {
    Shell shell(1024, 768, programForms());
    QSignalSpy ended(&shell.frame, &MdiFons::ended);
    Form* input = editedDesign(shell);
    QVERIFY(input != nullptr);
    QVERIFY(QFile::remove(file_));
    QVERIFY(QDir().mkdir(file_)); // a folder where the file was: the save cannot replace it
    shell.messages.answers = {Answer::Accept};

    click(input, "cmdExit");

    QCOMPARE(shell.messages.questions, QStringList{kQuestion});
    QCOMPARE(shell.messages.boxes.size(), 1);
    QCOMPARE(ended.count(), 0);
    QVERIFY(shell.frame.isVisible());
    QCOMPARE(shell.navigator().form(form_name::frmCasParticular), input);
    QCOMPARE(shell.frame.designs().title(), QStringLiteral("VALDORA KORVENT - losa.korvent*"));
    QVERIFY(QDir().rmdir(file_));
}

// With the design as saved, or with no design file, the ways out go on as before, unasked.
void UnsavedChangesTest::nothingIsAskedWithoutUnsavedChanges() {
    {
        Shell shell(1024, 768, programForms());
        QSignalSpy ended(&shell.frame, &MdiFons::ended);
        Form* input = editedDesign(shell);
        QVERIFY(input != nullptr);
        child<QLineEdit>(input, "txtLlum")->setText(QStringLiteral("3"));
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("VALDORA KORVENT - losa.korvent"));
        click(input, "cmdExit");
        QCOMPARE(shell.messages.questions, QStringList());
        QCOMPARE(ended.count(), 1);
    }
    {
        Shell shell(1024, 768, programForms());
        QSignalSpy ended(&shell.frame, &MdiFons::ended);
        Form* input = shell.startAt(form_name::frmCasParticular);
        child<QLineEdit>(input, "txtLlum")->setText(QStringLiteral("4"));
        QTest::keyClick(input, Qt::Key_Escape);
        QCOMPARE(shell.messages.questions, QStringList());
        QCOMPARE(ended.count(), 1);
    }
}

QTEST_MAIN(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
