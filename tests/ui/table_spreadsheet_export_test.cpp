#include "../exports/unzip.h"
#include "../reports/picture_fixtures.h"
#include "../reports/save_fixtures.h"
#include "answered_export_dialog.h"
#include "calc/load_table.h"
#include "exports/table_csv.h"
#include "form_controls.h"
#include "shell_fixture.h"
#include "ui/load_table/frm_taules.h"

#include <QtTest>

using namespace korvent;
using namespace korvent::ui;
using namespace korvent::ui::testing;
namespace fs = std::filesystem;

namespace {

constexpr int kXlsxEntry = 1; // "Libro de Excel (*.xlsx)"
constexpr int kCsvEntry = 2;  // "CSV separado por punto y coma (*.csv)"

// A 0.8 mm sheet of 280 N/mm², C25, three spans, R90 and fyk 500 on screen; returns the tables
// the form's inputs give.
calc::LoadTableResult calculateTables(Shell& shell) {
    auto* input = static_cast<FrmTaules*>(shell.startAt(form_name::frmTaules));
    child<QComboBox>(input, "cboEspesorXapa")->setCurrentIndex(0);
    child<QComboBox>(input, "cboFyap")->setCurrentIndex(1);
    child<QComboBox>(input, "cboFck")->setCurrentIndex(0);
    child<QRadioButton>(input, "optTriple")->setChecked(true);
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(2);
    child<QComboBox>(input, "cboFyk")->setCurrentIndex(1);
    DesignState state;
    const calc::LoadTableResult expected = calc::calculateLoadTable(input->inputs(), state);
    click(input, "cmdOK");
    return expected;
}

} // namespace

class TableSpreadsheetExportTest : public QObject {
    Q_OBJECT

private slots:
    void everyFormSavesBothSpreadsheets();
    void theChosenEntryDecidesTheFormat();
    void readOnlyFileIsKept();
};

void TableSpreadsheetExportTest::everyFormSavesBothSpreadsheets() {
    Shell shell(1024, 768, programForms());
    const calc::LoadTableResult expected = calculateTables(shell);
    const korvent::testing::TemporaryFolder folder;
    AnsweredExportDialog dialog;
    ScopedExportDialog scope(dialog);
    for (int t = 0; t < std::ssize(form_name::tables); ++t) {
        const fs::path csv = folder.path() / ("tablas" + std::to_string(t) + ".csv");
        dialog.file = QString::fromStdString(csv.string());
        dialog.filter = kCsvEntry;
        click(shell.navigator().form(form_name::tables[t]), "cmdExportar");
        QCOMPARE(korvent::testing::readFile(csv), exports::tableCsv(expected));

        const fs::path xlsx = folder.path() / ("tablas" + std::to_string(t) + ".xlsx");
        dialog.file = QString::fromStdString(xlsx.string());
        dialog.filter = kXlsxEntry;
        click(shell.navigator().form(form_name::tables[t]), "cmdExportar");
        const std::string workbook = korvent::testing::unzipMember(xlsx, "xl/workbook.xml");
        for (const char* sheet :
             {"SOBRECARGAS", "NEGATIVOS", "POSITIVOS", "DIÁMETROS", "CRITERIO"}) {
            QVERIFY2(workbook.find(std::string("<sheet name=\"") + sheet + '"') !=
                         std::string::npos,
                     sheet);
        }
    }
    QCOMPARE(shell.messages.boxes, QStringList());
}

// The entry, not the name, decides the format, and no extension is added to a name typed
// with another.
void TableSpreadsheetExportTest::theChosenEntryDecidesTheFormat() {
    Shell shell(1024, 768, programForms());
    calculateTables(shell);
    const korvent::testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.txt";
    AnsweredExportDialog dialog;
    dialog.file = QString::fromStdString(file.string());
    dialog.filter = kXlsxEntry;
    ScopedExportDialog scope(dialog);
    click(shell.navigator().form(form_name::frmResultSobreQ), "cmdExportar");
    QCOMPARE(korvent::testing::readFile(file).substr(0, 2), std::string("PK"));
    QCOMPARE(korvent::testing::namesIn(folder.path()), std::vector<std::string>{"tablas.txt"});
}

void TableSpreadsheetExportTest::readOnlyFileIsKept() {
    Shell shell(1024, 768, programForms());
    calculateTables(shell);
    const korvent::testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "tablas.xlsx";
    korvent::testing::writeFile(file, std::vector<std::uint8_t>{'o', 'l', 'd'});
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    AnsweredExportDialog dialog;
    dialog.file = QString::fromStdString(file.string());
    dialog.filter = kXlsxEntry;
    ScopedExportDialog scope(dialog);
    click(shell.navigator().form(form_name::frmPositius), "cmdExportar");
    QCOMPARE(
        shell.messages.boxes,
        QStringList{QStringLiteral("VALDORA KORVENT|No se ha podido guardar el informe en \"") +
                    QString::fromStdString(file.string()) +
                    QStringLiteral("\": el fichero es de solo lectura.")});
    QCOMPARE(korvent::testing::readFile(file), std::string("old"));
}

QTEST_MAIN(TableSpreadsheetExportTest)
#include "table_spreadsheet_export_test.moc"
