#include "ui/design_files/design_file_dialog.h"
#include "ui/shell/export_dialog.h"
#include "ui/shell/save_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace korvent::ui;

namespace {

// Each file dialog of the program, opened as its form opens it.
struct DialogRun {
    const char* name;
    std::function<void()> open;
};

const DialogRun kDialogs[] = {
    {"report save", [] { saveDialog().ask(nullptr); }},
    {"export",
     [] {
         exportDialog().ask(nullptr, QStringLiteral("Exportar"),
                            {QStringLiteral("Documento PDF (*.pdf)")});
     }},
    {"design open", [] { designFileDialog().askOpen(nullptr); }},
    {"design save", [] { designFileDialog().askSave(nullptr, {}); }},
};

// The row of the file dialog's list that shows `name`, invalid until the folder is read.
QModelIndex rowOf(const QAbstractItemView& view, const QString& name) {
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view.rootIndex());
        if (index.data().toString() == name) {
            return index;
        }
    }
    return {};
}

// What a user does to a file and a folder selected in the dialog that would delete or rename
// them: the Delete key, "Delete" and "Rename" of the context menu, F2. Any question that follows
// is answered yes.
class Attack : public QObject {
public:
    explicit Attack(const QString& folder) : folder_(folder) {
        connect(&steps_, &QTimer::timeout, this, &Attack::step);
        connect(&answers_, &QTimer::timeout, this, &Attack::answerYes);
        steps_.start(20);
        answers_.start(20);
    }

    bool finished = false;
    QStringList attacked;
    QStringList failures;

private:
    void step() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        if (dialog->directory().absolutePath() != QDir(folder_).absolutePath()) {
            // Every file in view, whatever the dialog's own filter.
            dialog->setNameFilter(QStringLiteral("Todos (*)"));
            dialog->setDirectory(folder_);
            return;
        }
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (view == nullptr) {
            failures << QStringLiteral("no list of files");
            finish(*dialog);
            return;
        }
        for (const QString& name : {QStringLiteral("losa.txt"), QStringLiteral("carpeta")}) {
            if (!rowOf(*view, name).isValid()) {
                return; // the folder is still being read
            }
        }
        if (auto* newFolder = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
            newFolder == nullptr || !newFolder->isEnabled()) {
            failures << QStringLiteral("no new folder");
        }
        for (const QString& name : {QStringLiteral("losa.txt"), QStringLiteral("carpeta")}) {
            view->setFocus();
            view->setCurrentIndex(rowOf(*view, name));
            view->selectionModel()->select(rowOf(*view, name), QItemSelectionModel::ClearAndSelect);
            QTest::keyClick(view, Qt::Key_Delete);
            for (const char* action : {"qt_delete_action", "qt_rename_action"}) {
                if (auto* found = dialog->findChild<QAction*>(QLatin1String(action))) {
                    if (found->isVisible()) {
                        failures << QStringLiteral("%1 offered").arg(QLatin1String(action));
                    }
                    found->setEnabled(true); // as the context menu enables it
                    found->trigger();
                }
            }
            QTest::keyClick(view, Qt::Key_F2);
            if (!view->viewport()->findChildren<QLineEdit*>().isEmpty()) { // an editor open
                failures << QStringLiteral("%1 renamed in place").arg(name);
            }
            attacked << name;
        }
        finish(*dialog);
    }

    void finish(QFileDialog& dialog) {
        steps_.stop();
        finished = true;
        dialog.reject();
    }

    static void answerYes() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
            }
        }
    }

    QString folder_;
    QTimer steps_;
    QTimer answers_;
};

} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void noDialogDeletesOrRenames_data();
    void noDialogDeletesOrRenames();
};

void FileDialogTest::noDialogDeletesOrRenames_data() {
    QTest::addColumn<int>("dialog");
    for (int i = 0; i < int(std::size(kDialogs)); ++i) {
        QTest::newRow(kDialogs[i].name) << i;
    }
}

void FileDialogTest::noDialogDeletesOrRenames() {
    QFETCH(int, dialog);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("losa.txt"));
    const QString inner = folder.filePath(QStringLiteral("carpeta/dentro.korvent"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("carpeta")));
    for (const QString& name : {file, inner}) {
        QFile out(name);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write("datos\n") > 0);
    }

    Attack attack(folder.path());
    kDialogs[dialog].open();

    QVERIFY(attack.finished);
    QCOMPARE(attack.failures, QStringList());
    QCOMPARE(attack.attacked, (QStringList{QStringLiteral("losa.txt"), QStringLiteral("carpeta")}));
    QVERIFY(QFile::exists(file));
    QVERIFY(QFile::exists(inner));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("carpeta"), QStringLiteral("losa.txt")}));
}

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
