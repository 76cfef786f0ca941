#include "calc/load_table.h"
#include "form_controls.h"
#include "shell_fixture.h"
#include "ui/load_table/frm_taules.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QtTest>
#include <functional>

using namespace korvent;
using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

// The meaning of a cell's colour, as the legend beside the grid gives it (yellow: one prop, red:
// the insulation fails, grey: no fire solution); empty for a white cell.
QString colourMeaning(const QTableWidgetItem* item) {
    const QColor colour = item->background().color();
    if (item->background().style() == Qt::NoBrush) {
        return {};
    }
    if (colour == QColor(255, 255, 0)) {
        return QStringLiteral("1 PUNTAL");
    }
    if (colour == QColor(255, 0, 0)) {
        return QStringLiteral("ISOLACIÓN INSUFICIENTE");
    }
    if (colour == QColor(211, 211, 211)) {
        return QStringLiteral("SIN SOLUCIÓN EN INCENDIO");
    }
    return {};
}

// The table `form` shows, read from its controls as the user sees them: the depth heading over
// the depths, the span heading beside them, then each span with its cells (their texts, or the
// meanings of their colours); tabs between columns, a line break after each row.
QString shownGrid(QWidget* form, const std::function<QString(const QTableWidgetItem*)>& cell) {
    const auto* grid = child<QTableWidget>(form, "MSFlexGrid1");
    const auto* spans = child<QTableWidget>(form, "MSFlexGridFileres");
    const auto* depths = child<QTableWidget>(form, "MSFlexGridColumnes");
    QString text = '\t' + caption(form, "lblTitolH") + '\n' + caption(form, "Label1");
    for (int c = 0; c < depths->columnCount(); ++c) {
        text += '\t' + depths->item(0, c)->text();
    }
    text += '\n';
    for (int r = 0; r < grid->rowCount(); ++r) {
        text += spans->item(r, 0)->text();
        for (int c = 0; c < grid->columnCount(); ++c) {
            text += '\t' + cell(grid->item(r, c));
        }
        text += '\n';
    }
    return text;
}

// The grid of texts, then under "ESTADO DE LAS CELDAS" the grid of colours.
QString shownTable(QWidget* form) {
    return shownGrid(form, [](const QTableWidgetItem* item) { return item->text(); }) +
           QStringLiteral("\nESTADO DE LAS CELDAS\n") + shownGrid(form, colourMeaning);
}

// The tables of a 0.8 mm sheet of 280 N/mm², C25, three spans, R90 and fyk 500 on screen.
void calculateTables(Shell& shell) {
    Form* input = shell.startAt(form_name::frmTaules);
    child<QComboBox>(input, "cboEspesorXapa")->setCurrentIndex(0);
    child<QComboBox>(input, "cboFyap")->setCurrentIndex(1);
    child<QComboBox>(input, "cboFck")->setCurrentIndex(0);
    child<QRadioButton>(input, "optTriple")->setChecked(true);
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(2);
    child<QComboBox>(input, "cboFyk")->setCurrentIndex(1);
    click(input, "cmdOK");
}

} // namespace

class TableCopyTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlCCopiesTheShownTable_data();
    void ctrlCCopiesTheShownTable();
    void contextMenuCopiesTheTable();
};

void TableCopyTest::ctrlCCopiesTheShownTable_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("firstRow"); // 2 m: two red cells, then 140 to 180 mm
    QTest::newRow("frmResultSobreQ") << 0 << "2\t\t\t15,18\t";
    QTest::newRow("frmArmNeg") << 1 << "2\t\t\t160\t180\t200\t220\t240\n";
    QTest::newRow("frmPositius") << 2 << "2\t\t\t367,59 / 244,4\t";
    QTest::newRow("frmApos") << 3 << "2\t\t\t10 / 8\t";
}

void TableCopyTest::ctrlCCopiesTheShownTable() {
    QFETCH(int, table);
    QFETCH(QString, firstRow);
    Shell shell(1024, 768, programForms());
    calculateTables(shell);
    for (int t = 0; t < table; ++t) {
        shell.navigator().hide(form_name::tables[t]);
    }
    Form* form = shell.navigator().show(form_name::tables[table]);
    QVERIFY(QTest::qWaitForWindowActive(form->window()));
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));

    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr && form->isAncestorOf(focused));
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);

    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, shownTable(form));
    QVERIFY(copied.startsWith(QStringLiteral("\tAltura total de losa H (mm)\nLuz L (m)\t120\t130\t"
                                             "140\t150\t160\t170\t180\n") +
                              firstRow));
    QCOMPARE(copied.count('\n'), 38);
    // The two red cells of 2 m.
    QVERIFY(
        copied.contains(QStringLiteral("\n2\tISOLACIÓN INSUFICIENTE\tISOLACIÓN INSUFICIENTE\t")));
    QVERIFY(shell.messages.boxes.isEmpty());
}

void TableCopyTest::contextMenuCopiesTheTable() {
    Shell shell(1024, 768, programForms());
    calculateTables(shell);
    Form* form = shell.navigator().form(form_name::frmResultSobreQ);
    auto* grid = child<QTableWidget>(form, "MSFlexGrid1");
    QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(grid->actions().size(), 1);
    QAction* copy = grid->actions().front();
    QCOMPARE(copy->text(), QStringLiteral("Copiar tabla"));
    QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), shownTable(form));
}

QTEST_MAIN(TableCopyTest)
#include "table_copy_test.moc"
