/*
 * Tests saving and printing the four load tables. Each test builds its own Shell on a 1024 × 768
 * screen and runs the calculation with calculateTable. It then puts a scripted export or print
 * dialog in place through a scoped object and clicks a table form's button. Results are read back
 * from the dialog's recorded calls, from the messages the shell collected and from the written
 * PDF. footerLines and footersFault turn each page's last non-blank line into a pass or a one-line
 * description of the first footer that does not match.
 */
#include "../print/pdf_reader.h"
#include "../reports/picture_fixtures.h"
#include "answered_export_dialog.h"
#include "form_controls.h"
#include "pdf_file_print_dialog.h"
#include "shell_fixture.h"
#include "ui/design_files/design_document.h"

#include <QComboBox>
#include <QDate>
#include <QPageLayout>
#include <QPageRanges>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <regex>
#include <sys/stat.h>

using namespace korvent;
using namespace korvent::ui;
using namespace korvent::ui::testing;
namespace fs = std::filesystem;

namespace {

// The input form every test starts from; the table forms only exist once its cmdOK has run the
// calculation.
constexpr FormName kInput = form_name::frmTaules;

// A 0.8 mm sheet of 280 N/mm², C25, fyk 500 and R90, with three spans (the wide positive
// table) or two.
void calculateTable(Shell& shell, bool threeSpans) {
    // The combo choices are positions in each list, so reordering a list's entries changes the
    // case these tests check.
    Form* input = shell.startAt(kInput);
    child<QComboBox>(input, "cboEspesorXapa")->setCurrentIndex(0);
    child<QComboBox>(input, "cboFyap")->setCurrentIndex(1);
    child<QComboBox>(input, "cboFck")->setCurrentIndex(0);
    child<QRadioButton>(input, threeSpans ? "optTriple" : "optDoble")->setChecked(true);
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(2);
    child<QComboBox>(input, "cboFyk")->setCurrentIndex(1);
    // After this click the four table forms are loaded and are reached through
    // shell.navigator().form.
    click(input, "cmdOK");
}

std::string firstPageText(const fs::path& pdf) {
    const std::vector<std::string> pages = korvent::testing::pdfPages(pdf);
    // A PDF with no pages gives an empty string, so a later find fails instead of reading the
    // front of an empty vector.
    return pages.empty() ? std::string() : pages.front();
}

// The last line of every page of `pdf` that is not blank, as pdftotext -layout gives it.
QStringList footerLines(const fs::path& pdf) {
    QStringList footers;
    for (const std::string& page : korvent::testing::pdfPages(pdf)) {
        std::vector<std::string> lines = korvent::testing::linesOf(page);
        // Trailing lines without words are dropped, so the footer is the last line that carries
        // text. A page with only blank lines still adds an empty entry, keeping one entry per
        // page.
        while (!lines.empty() && korvent::testing::wordsOf(lines.back()).empty()) {
            lines.pop_back();
        }
        footers << (lines.empty() ? QString() : QString::fromStdString(lines.back()));
    }
    return footers;
}

// What is wrong with the footers of the four pages of `pdf`, or nothing: each is the footer line
// of the load tables, today, its page and `project`.
QString footersFault(const fs::path& pdf, const QString& project) {
    const QStringList footers = footerLines(pdf);
    // The page count is checked first so the indexing below stays in range; three pages, for
    // example, yields "3 pages".
    if (footers.size() != 4) {
        return QStringLiteral("%1 pages").arg(footers.size());
    }
    const std::string today =
        QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    // Pages are numbered 1 to 4 for the footer pattern while the list is indexed from 0. The first
    // mismatch is returned with its text in brackets.
    for (int page = 1; page <= 4; ++page) {
        if (!std::regex_match(footers[page - 1].toStdString(),
                              korvent::testing::footerLine("TABLA DE SOBRECARGAS", today, page, 4,
                                                           project.toStdString()))) {
            return QStringLiteral("page %1: [%2]").arg(page).arg(footers[page - 1]);
        }
    }
    // An empty result means all four footers matched; the tests compare it with QString().
    return {};
}

} // namespace

// Each slot builds its own Shell, dialogs and temporary folder, so no state carries from one slot
// to the next.
class LoadTableOutputTest : public QObject {
    Q_OBJECT

private slots:
    void exportSavesTheFourTablesFromEveryForm();
    void cancelledOutputLeavesNothing_data();
    void cancelledOutputLeavesNothing();
    void exportOverAReadOnlyFileKeepsIt();
    void printGoesToThePrinterTheDialogChose();
    void printsThePagesAndCopiesChosen();
    void aPrinterThatRefusesIsReported();
    void footersNameTheProjectOfTheDesign_data();
    void footersNameTheProjectOfTheDesign();
    void buttonsFitBesideTheTable_data();
    void buttonsFitBesideTheTable();
};

void LoadTableOutputTest::exportSavesTheFourTablesFromEveryForm() {
    Shell shell(1024, 768, programForms());
    calculateTable(shell, true);
    const korvent::testing::TemporaryFolder folder;
    AnsweredExportDialog dialog;
    ScopedExportDialog scope(dialog);
    // The same dialog answers every form, each time with a new file: tablas0.pdf through
    // tablas3.pdf.
    for (int t = 0; t < std::ssize(form_name::tables); ++t) {
        const fs::path file = folder.path() / ("tablas" + std::to_string(t) + ".pdf");
        dialog.file = QString::fromStdString(file.string());
        click(shell.navigator().form(form_name::tables[t]), "cmdExportar");
        // asked accumulates across the loop, so after the form at index t it is t + 1. This proves
        // each form's button opened the dialog exactly once.
        QCOMPARE(dialog.asked, t + 1);
        QCOMPARE(dialog.title, QStringLiteral("Exportar las tablas de sobrecargas"));
        QCOMPARE(dialog.filters, (QStringList{QStringLiteral("Documento PDF (*.pdf)"),
                                              QStringLiteral("Libro de Excel (*.xlsx)"),
                                              QStringLiteral("CSV separado por punto y coma "
                                                             "(*.csv)")}));
        QCOMPARE(shell.messages.boxes, QStringList());
        // Every form saves all four tables, not just its own.
        QCOMPARE(korvent::testing::pdfInfo(file, "Pages"), std::string("4"));
        // The load table first, whichever form saved them.
        QVERIFY(firstPageText(file).find("TABLA DE SOBRECARGAS, Qmáx (kN/m²)") !=
                std::string::npos);
    }
}

void LoadTableOutputTest::cancelledOutputLeavesNothing_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("exportsAsked");
    QTest::addColumn<int>("printsAsked");
    // Each row clicks one kind of button, so exactly one of the two dialogs is expected to be
    // asked once.
    QTest::newRow("export") << 1 << QByteArray("cmdExportar") << 1 << 0;
    QTest::newRow("print") << 3 << QByteArray("cmdImprimir") << 0 << 1;
}

// The export dialog and the print dialog cancelled: no file, no message.
void LoadTableOutputTest::cancelledOutputLeavesNothing() {
    QFETCH(int, table);
    QFETCH(QByteArray, button);
    QFETCH(int, exportsAsked);
    QFETCH(int, printsAsked);
    Shell shell(1024, 768, programForms());
    calculateTable(shell, false);
    const korvent::testing::TemporaryFolder folder;
    AnsweredExportDialog exportDialog;
    ScopedExportDialog exportScope(exportDialog);
    PdfFilePrintDialog printDialog;
    ScopedPrintDialog printScope(printDialog);
    // The button name comes from the data row as a QByteArray; constData gives the char pointer
    // click takes.
    click(shell.navigator().form(form_name::tables[table]), button.constData());
    QCOMPARE(exportDialog.asked, exportsAsked);
    QCOMPARE(printDialog.asked, printsAsked);
    QCOMPARE(shell.messages.boxes, QStringList());
    // An empty folder shows that neither the cancelled export nor the cancelled print left a file
    // behind.
    QVERIFY(fs::is_empty(folder.path()));
}

void LoadTableOutputTest::exportOverAReadOnlyFileKeepsIt() {
    Shell shell(1024, 768, programForms());
    calculateTable(shell, false);
    const korvent::testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.pdf";
    // The file gets three bytes, then mode 0444 (read-only for owner, group and others), so the
    // export over it has to fail.
    korvent::testing::writeFile(file, std::vector<std::uint8_t>{'o', 'l', 'd'});
    ::chmod(file.c_str(), 0444);
    AnsweredExportDialog dialog;
    dialog.file = QString::fromStdString(file.string());
    ScopedExportDialog scope(dialog);
    click(shell.navigator().form(form_name::frmResultSobreQ), "cmdExportar");
    // Each recorded box is its caption and text joined by a bar; exactly one box is expected,
    // naming the file.
    QCOMPARE(
        shell.messages.boxes,
        QStringList{QStringLiteral("VALDORA KORVENT|No se ha podido guardar el informe en \"") +
                    QString::fromStdString(file.string()) +
                    QStringLiteral("\": el fichero es de solo lectura.")});
    // The read-only file still holds its three original bytes.
    QCOMPARE(korvent::testing::readFile(file), std::string("old"));
}

void LoadTableOutputTest::printGoesToThePrinterTheDialogChose() {
    Shell shell(1024, 768, programForms());
    calculateTable(shell, true);
    const korvent::testing::TemporaryFolder folder;
    PdfFilePrintDialog dialog;
    ScopedPrintDialog scope(dialog);
    const fs::path file = folder.path() / "impreso.pdf";
    dialog.file = QString::fromStdString(file.string());
    click(shell.navigator().form(form_name::frmPositius), "cmdImprimir");
    QCOMPARE(dialog.asked, 1);
    // offered is the page layout the dialog was shown: A4 landscape. The PDF's 842 x 595 points is
    // A4 turned on its side.
    QCOMPARE(dialog.offered.orientation(), QPageLayout::Landscape);
    QCOMPARE(dialog.offered.pageSize().id(), QPageSize::A4);
    QCOMPARE(shell.messages.boxes, QStringList());
    QCOMPARE(korvent::testing::pdfInfo(file, "Pages"), std::string("4"));
    QCOMPARE(korvent::testing::pdfInfo(file, "Page size"), std::string("842 x 595 pts (A4)"));
    QVERIFY(firstPageText(file).find("Página 1 de 4") != std::string::npos);

    // Ctrl+P prints too.
    fs::remove(file);
    // The frame is shown and made active before the key press; a window shortcut only fires in an
    // active window.
    shell.frame.show();
    QApplication::setActiveWindow(&shell.frame);
    QVERIFY(QTest::qWaitForWindowActive(&shell.frame));
    QTest::keyClick(shell.navigator().show(form_name::frmPositius), Qt::Key_P, Qt::ControlModifier);
    // The same scripted dialog answers the shortcut, so its count goes from 1 to 2.
    QCOMPARE(dialog.asked, 2);
    QCOMPARE(korvent::testing::pdfInfo(file, "Pages"), std::string("4"));
}

// Pages 2 to 3 of the four tables, two copies: Qt's PDF printer makes no copies of its own, so
// the two pages are drawn twice, collated.
void LoadTableOutputTest::printsThePagesAndCopiesChosen() {
    Shell shell(1024, 768, programForms());
    calculateTable(shell, true);
    const korvent::testing::TemporaryFolder folder;
    PdfFilePrintDialog dialog;
    ScopedPrintDialog scope(dialog);
    const fs::path file = folder.path() / "impreso.pdf";
    dialog.file = QString::fromStdString(file.string());
    // Pages 2 to 3 with two copies. Collated, the output should be 2, 3, 2, 3: even indices carry
    // page 2 and odd ones page 3.
    dialog.range.addRange(2, 3);
    dialog.copies = 2;
    click(shell.navigator().form(form_name::frmResultSobreQ), "cmdImprimir");
    // The dialog was told the whole document has four pages even though only two are chosen.
    QCOMPARE(dialog.pageCount, 4);
    QCOMPARE(shell.messages.boxes, QStringList());
    const std::vector<std::string> pages = korvent::testing::pdfPages(file);
    // Two chosen pages times two copies gives four pages.
    QCOMPARE(pages.size(), std::size_t{4});
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string footer = i % 2 == 0 ? "Página 2 de 4" : "Página 3 de 4";
        QVERIFY2(pages[i].find(footer) != std::string::npos, pages[i].c_str());
    }
}

void LoadTableOutputTest::aPrinterThatRefusesIsReported() {
    Shell shell(1024, 768, programForms());
    calculateTable(shell, false);
    const korvent::testing::TemporaryFolder folder;
    PdfFilePrintDialog dialog;
    // The folder "no-existe" is never created, so the printer cannot open the file.
    dialog.file = QString::fromStdString((folder.path() / "no-existe" / "impreso.pdf").string());
    ScopedPrintDialog scope(dialog);
    click(shell.navigator().form(form_name::frmResultSobreQ), "cmdImprimir");
    QCOMPARE(shell.messages.boxes,
             QStringList{QStringLiteral(
                 "VALDORA KORVENT|No se han podido imprimir las tablas de sobrecargas.")});
    // No folder or partial file appears after the refused print.
    QVERIFY(fs::is_empty(folder.path()));
}

void LoadTableOutputTest::footersNameTheProjectOfTheDesign_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("autor");
    QTest::addColumn<QString>("footerProject");
    // The expected footer text joins name and author with " · ", shows the author alone when there
    // is no name, and is empty when neither is given.
    QTest::newRow("name and author") << QStringLiteral("Nave Ebro") << QStringLiteral("Ana Ruiz")
                                     << QStringLiteral("Nave Ebro · Ana Ruiz");
    QTest::newRow("author only") << QString() << QStringLiteral("Íñigo Peña")
                                 << QStringLiteral("Íñigo Peña");
    QTest::newRow("no project") << QString() << QString() << QString();
}

// The project given to the design on screen stands in the footer of every page of the exported
// PDF and of the printed tables, after the calculation.
void LoadTableOutputTest::footersNameTheProjectOfTheDesign() {
    QFETCH(QString, nombre);
    QFETCH(QString, autor);
    QFETCH(QString, footerProject);
    Shell shell(1024, 768, programForms());
    calculateTable(shell, true);
    // The third field is not part of any expected footer. The project is set after the
    // calculation, so the footers must take it from the design at output time.
    shell.frame.designs().setProject({nombre.toStdString(), autor.toStdString(), "Planta 1"});
    const korvent::testing::TemporaryFolder folder;
    AnsweredExportDialog exportDialog;
    ScopedExportDialog exportScope(exportDialog);
    const fs::path exported = folder.path() / "tablas.pdf";
    exportDialog.file = QString::fromStdString(exported.string());
    // Export and print are triggered from two other table forms, so the footer does not depend on
    // which form was clicked.
    click(shell.navigator().form(form_name::frmArmNeg), "cmdExportar");
    PdfFilePrintDialog printDialog;
    ScopedPrintDialog printScope(printDialog);
    const fs::path printed = folder.path() / "impreso.pdf";
    printDialog.file = QString::fromStdString(printed.string());
    click(shell.navigator().form(form_name::frmApos), "cmdImprimir");
    QCOMPARE(shell.messages.boxes, QStringList());
    QCOMPARE(footersFault(exported, footerProject), QString());
    QCOMPARE(footersFault(printed, footerProject), QString());
}

void LoadTableOutputTest::buttonsFitBesideTheTable_data() {
    QTest::addColumn<bool>("threeSpans");
    QTest::newRow("two spans") << false;
    // The three-span case gives the wide positive table named in calculateTable's comment.
    QTest::newRow("three spans, wide positive table") << true;
}

// On every table the two buttons lie inside the form, which fits the 1024 × 768 screen, and
// cover no other control.
void LoadTableOutputTest::buttonsFitBesideTheTable() {
    QFETCH(bool, threeSpans);
    Shell shell(1024, 768, programForms());
    calculateTable(shell, threeSpans);
    for (const FormName name : form_name::tables) {
        Form* form = shell.navigator().show(name);
        // The form's parent is its frame. The whole frame must fit in the 1024 × 768 screen.
        QVERIFY(QRect(0, 0, 1024, 768).contains(form->parentWidget()->geometry()));
        for (const char* button : {"cmdExportar", "cmdImprimir"}) {
            const QWidget* output = child<QPushButton>(form, button);
            // form->rect() and the child's geometry() share the form's coordinates, so this check
            // compares like with like.
            QVERIFY2(form->rect().contains(output->geometry()), button);
            for (const QObject* object : form->children()) {
                const auto* other = qobject_cast<const QWidget*>(object);
                // Non-widget children, the button itself and controls hidden on the form are
                // skipped; a hidden control may sit under a button.
                if (other != nullptr && other != output && other->isVisibleTo(form)) {
                    QVERIFY2(!other->geometry().intersects(output->geometry()),
                             qPrintable(name.text() + ": " + QLatin1String(button) + " covers " +
                                        other->objectName()));
                }
            }
        }
    }
}

// The .moc include is needed because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(LoadTableOutputTest)
#include "load_table_output_test.moc"
