/*
 * Tests the input form and the four load-table screens it fills. enterTable makes the input
 * choices, and cmdOK runs the calculation and loads all four table forms. The grids are then
 * compared cell by cell with calc::calculateLoadTable run on the same inputs. Other tests walk the
 * buttons between the tables and back, and check the input form's messages, focus and key filters.
 * They also cover the grey no-solution cell with its legend, the check tooltips on the load grid,
 * and leaving with Undo or Escape. stateColour and kCellText turn a calculated cell into the
 * colour and text a given table should show.
 */
#include "calc/load_table.h"
#include "form_controls.h"
#include "shell_fixture.h"
#include "ui/load_table/frm_taula.h"
#include "ui/load_table/frm_taules.h"
#include "ui/shell/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace korvent;
using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

constexpr FormName kInput = form_name::frmTaules;

// A 0.8 mm sheet of 280 N/mm², C25, fyk 500, three spans and R90, as a user picks them; the
// control named by `skip` is left without a choice.
void enterTable(Form* input, const QString& skip = {}) {
    // A control is skipped by comparing its name with `skip`, so passing that name leaves the
    // combo with no choice made.
    const auto choose = [&](const char* name, int index) {
        if (skip != QLatin1String(name)) {
            child<QComboBox>(input, name)->setCurrentIndex(index);
        }
    };
    choose("cboEspesorXapa", 0);
    choose("cboFyap", 1);
    choose("cboFck", 0);
    // "spans" is not a control name. It marks the span radio buttons, which are then left with
    // none checked.
    if (skip != QLatin1String("spans")) {
        child<QRadioButton>(input, "optTriple")->setChecked(true);
    }
    choose("cboFoc", 2);
    choose("cboFyk", 1);
}

QColor background(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    // A missing item gives an invalid colour, so a comparison with a real colour fails instead of
    // dereferencing null.
    return item == nullptr ? QColor() : item->background().color();
}

// The colour a cell of each state is drawn with; no colour for the default background.
QColor stateColour(calc::CellState state) {
    switch (state) {
    case calc::CellState::OneProp:
        return QColor(255, 255, 0);
    case calc::CellState::Insulation:
        return QColor(255, 0, 0);
    case calc::CellState::NoSolution:
        return QColor(0xD3, 0xD3, 0xD3);
    default:
        // Any state not listed gets an invalid colour; the caller then expects the item to have no
        // brush at all.
        return QColor();
    }
}

// Indexed by the table's position in form_name::tables, this picks the field each grid shows. For
// example, index 2 (frmPositius) reads TableCell::positive.
const std::array<std::string calc::TableCell::*, 4> kCellText{
    &calc::TableCell::load, &calc::TableCell::negative, &calc::TableCell::positive,
    &calc::TableCell::diameter};

} // namespace

class LoadTableScreensTest : public QObject {
    Q_OBJECT

private slots:
    void r90ThreeSpans_data();
    void r90ThreeSpans();
    void navigationKeepsTheTablesUntilBack();
    void inputMessageGetsTheFocus_data();
    void inputMessageGetsTheFocus();
    void spanSketchesAndKeyFilters();
    void noSolutionCellIsGreyWithItsLegend();
    void loadCellsShowTheirCheckAsToolTip();
    void backToTheChooserAndExit();
};

void LoadTableScreensTest::r90ThreeSpans_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("firstValue"); // 2 m, 140 mm
    QTest::addColumn<QString>("propped");    // 2.6 m, 160 mm: one prop
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<QRect>("placement");
    QTest::addColumn<bool>("threeSpanLegend");
    // Values use a decimal comma; columnWidth is in pixels, and placement is the frame's rectangle
    // given in twips.
    QTest::newRow("frmResultSobreQ") << 0 << "15,18"
                                     << "10,83" << 60 << twipsRect(570, 705, 14205, 9750) << false;
    QTest::newRow("frmArmNeg") << 1 << "160"
                               << "400" << 60 << twipsRect(570, 705, 14205, 9795) << false;
    QTest::newRow("frmPositius") << 2 << "367,59 / 244,4"
                                 << "190,2 / 0" << 100 << twipsRect(0, 300, 15260, 10500) << true;
    QTest::newRow("frmApos") << 3 << "10 / 8"
                             << "8 / 0" << 60 << twipsRect(570, 705, 14205, 9915) << true;
}

void LoadTableScreensTest::r90ThreeSpans() {
    QFETCH(int, table);
    QFETCH(QString, firstValue);
    QFETCH(QString, propped);
    QFETCH(int, columnWidth);
    QFETCH(QRect, placement);
    QFETCH(bool, threeSpanLegend);
    Shell shell(1024, 768, programForms());
    // FrmTaules is needed for inputs(). The expected result uses a fresh DesignState, so it is
    // calculated independently of shell.state.
    auto* input = static_cast<FrmTaules*>(shell.startAt(kInput));
    enterTable(input);
    DesignState expectedState;
    const calc::LoadTableResult expected = calc::calculateLoadTable(input->inputs(), expectedState);
    click(input, "cmdOK");
    QVERIFY(shell.messages.boxes.isEmpty());
    // OK hides the input form and shows the first table; the other three are loaded but not shown.
    QVERIFY(!shell.navigator().isShown(kInput));
    QVERIFY(shell.navigator().isShown(form_name::frmResultSobreQ));

    Form* form = shell.navigator().form(form_name::tables[table]);
    QVERIFY(form != nullptr);
    const auto* grid = child<QTableWidget>(form, "MSFlexGrid1");
    QCOMPARE(grid->item(0, 2)->text(), firstValue);
    QCOMPARE(grid->item(3, 4)->text(), propped);
    // The propped cell at row 3, column 4 has the OneProp yellow on every table.
    QCOMPARE(background(*grid, 3, 4), QColor(255, 255, 0));
    for (int r = 0; r < grid->rowCount(); ++r) {
        // On every table, the first two columns of each row are blank and carry the Insulation
        // red.
        for (int c = 0; c < 2; ++c) {
            QVERIFY(grid->item(r, c)->text().isEmpty());
            QCOMPARE(background(*grid, r, c), QColor(255, 0, 0));
        }
    }
    // Every cell as the calculation gave it, its text within its column.
    const QFontMetrics metrics(grid->font());
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            // Each text must be narrower than its column minus 4 pixels, so nothing is clipped.
            QVERIFY(metrics.horizontalAdvance(grid->item(r, c)->text()) < columnWidth - 4);
            const calc::TableCell& cell =
                expected.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            QCOMPARE(grid->item(r, c)->text(),
                     QString::fromStdString(cell.*kCellText[static_cast<std::size_t>(table)]));
            const QColor colour = stateColour(cell.state);
            if (colour.isValid()) {
                QCOMPARE(background(*grid, r, c), colour);
            } else {
                // A cell without a state colour must have no brush at all; a white brush would
                // fail here.
                QCOMPARE(grid->item(r, c)->background().style(), Qt::NoBrush);
            }
        }
        // The grid's rows must match the row-header grid MSFlexGridFileres height for height, so
        // the labels line up.
        QCOMPARE(grid->rowHeight(r), child<QTableWidget>(form, "MSFlexGridFileres")->rowHeight(r));
    }
    QCOMPARE(grid->columnWidth(0), columnWidth);
    QCOMPARE(child<QTableWidget>(form, "MSFlexGridColumnes")->columnWidth(6), columnWidth);
    // The frame's rectangle is compared in twips converted by twipsRect.
    QCOMPARE(form->parentWidget()->geometry(), placement);

    const auto* rows = child<QTableWidget>(form, "MSFlexGridFileres");
    // Row labels run from 2 in steps of 0,2. Row 1 is 2,2 and row 15 is 2 + 15 × 0,2 = 5.
    QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("2"));
    QCOMPARE(rows->item(1, 0)->text(), QStringLiteral("2,2"));
    QCOMPARE(rows->item(15, 0)->text(), QStringLiteral("5"));
    QCOMPARE(child<QTableWidget>(form, "MSFlexGridColumnes")->item(0, 6)->text(),
             QStringLiteral("180"));
    QCOMPARE(form->windowTitle(),
             QString::fromStdString(expected.captions[static_cast<std::size_t>(table)]));
    QCOMPARE(child<QPlainTextEdit>(form, "txtDades")->toPlainText(),
             QString::fromStdString(expected.parameters).replace(QStringLiteral("\r\n"), "\n"));
    QCOMPARE(child<QLabel>(form, "lbl3trams")->isVisibleTo(form), threeSpanLegend);
    QVERIFY(!child<QLabel>(form, "lblSenseSolució")->isVisibleTo(form));
}

void LoadTableScreensTest::navigationKeepsTheTablesUntilBack() {
    Shell shell(1024, 768, programForms());
    Form* input = shell.startAt(kInput);
    enterTable(input);
    click(input, "cmdOK");
    // QPointer clears itself when its form is deleted, which the check after the last Undo relies
    // on.
    std::vector<QPointer<Form>> tables;
    for (const FormName name : form_name::tables) {
        tables.emplace_back(shell.navigator().form(name));
    }
    const struct {
        int from;
        const char* button;
        int to;
    } steps[] = {{0, "cmdNegatius", 1}, {1, "cmdPositius", 2}, {2, "cmdApos", 3},
                 {3, "cmdUndo", 2},     {2, "cmdUndo", 1},     {1, "cmdUndo", 0},
                 {0, "cmdPositius", 2}, {2, "cmdUndo", 1},     {1, "cmdUndo", 0}};
    for (const auto& step : steps) {
        click(tables[static_cast<std::size_t>(step.from)], step.button);
        // After each click, the same four form objects must still be loaded and only the target
        // table shown.
        for (int t = 0; t < 4; ++t) {
            QCOMPARE(shell.navigator().form(form_name::tables[t]),
                     tables[static_cast<std::size_t>(t)].data());
            QCOMPARE(shell.navigator().isShown(form_name::tables[t]), t == step.to);
        }
    }

    // Undo on the first table unloads all four tables and returns to the same input form with its
    // choices kept.
    click(tables[0], "cmdUndo");
    for (const FormName name : form_name::tables) {
        QVERIFY(!shell.navigator().isLoaded(name));
    }
    QVERIFY(shell.navigator().isShown(kInput));
    QCOMPARE(shell.navigator().form(kInput), input);
    QCOMPARE(child<QComboBox>(input, "cboFoc")->currentIndex(), 2);
    QVERIFY(child<QRadioButton>(input, "optTriple")->isChecked());
    // QTRY_VERIFY keeps processing events, so a deletion that waits for the event loop is still
    // seen.
    QTRY_VERIFY(tables[0] == nullptr);

    // The next table starts on fresh forms.
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(0);
    click(input, "cmdOK");
    Form* positive = shell.navigator().form(form_name::frmPositius);
    QCOMPARE(child<QTableWidget>(positive, "MSFlexGrid1")->item(0, 0)->text(), QStringLiteral("0"));
    QCOMPARE(positive->parentWidget()->geometry(), twipsRect(570, 705, 14205, 10050));
}

void LoadTableScreensTest::inputMessageGetsTheFocus_data() {
    QTest::addColumn<QString>("skip");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Each row leaves one choice undone and names the expected message and the control that should
    // get focus. For the spans case that control is optSimple.
    QTest::newRow("sheet") << "cboEspesorXapa"
                           << "Es necesario escoger un ESPESOR de CHAPA"
                           << "cboEspesorXapa";
    QTest::newRow("spans") << "spans"
                           << "Es necesario escoger la tipología de TRAMOS"
                           << "optSimple";
    QTest::newRow("fire") << "cboFoc"
                          << "Es necesario escoger un valor de Resistencia al Fuego para la losa"
                          << "cboFoc";
    QTest::newRow("m") << "txtM"
                       << "m NO válida"
                       << "txtM";
}

void LoadTableScreensTest::inputMessageGetsTheFocus() {
    QFETCH(QString, skip);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Shell shell(1024, 768, programForms());
    Form* input = shell.startAt(kInput);
    // The frame is shown so that a widget inside it can take focus.
    shell.frame.show();
    enterTable(input, skip);
    auto* txtM = child<QLineEdit>(input, "txtM");
    // txtM starts disabled, so the "m" row enables it and enters 0, which the check rejects.
    if (skip == QLatin1String("txtM")) {
        txtM->setEnabled(true);
        txtM->setText(QStringLiteral("0"));
    }
    click(input, "cmdOK");
    QCOMPARE(shell.messages.boxes, QStringList{QStringLiteral("VALDORA KORVENT|") + message});
    QVERIFY(shell.navigator().isShown(kInput));
    for (const FormName name : form_name::tables) {
        QVERIFY(!shell.navigator().isLoaded(name));
    }
    // A rejected m is cleared. In the other rows the field holds 95.410, as the input form fills
    // it for the chosen sheet.
    QCOMPARE(txtM->text(), skip == QLatin1String("txtM") ? QString() : QStringLiteral("95.410"));
    // Focus arrives through the event loop, so the comparison is retried while events are
    // processed.
    QTRY_COMPARE(input->focusWidget(), child<QWidget>(input, focus.toUtf8().constData()));
}

void LoadTableScreensTest::spanSketchesAndKeyFilters() {
    Shell shell(1024, 768, programForms());
    Form* input = shell.startAt(kInput);
    // Clicking a span sketch checks its radio button: Image3 gives optTriple, Image1 gives
    // optSimple.
    QTest::mouseClick(child<QLabel>(input, "Image3"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(input, "optTriple")->isChecked());
    QTest::mouseClick(child<QLabel>(input, "Image1"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(input, "optSimple")->isChecked());

    auto* txtM = child<QLineEdit>(input, "txtM");
    auto* txtK = child<QLineEdit>(input, "txtK");
    // Both fields start disabled and are enabled here only so keys can be typed into them.
    QVERIFY(!txtM->isEnabled() && !txtK->isEnabled());
    txtM->setEnabled(true);
    txtM->clear();
    // txtM drops the minus and the letter and turns the comma into a point: "-9,5x" becomes "9.5".
    // txtK keeps the minus: "-0,1" becomes "-0.1".
    QTest::keyClicks(txtM, "-9,5x");
    QCOMPARE(txtM->text(), QStringLiteral("9.5"));
    txtK->setEnabled(true);
    txtK->clear();
    QTest::keyClicks(txtK, "-0,1");
    QCOMPARE(txtK->text(), QStringLiteral("-0.1"));
}

void LoadTableScreensTest::noSolutionCellIsGreyWithItsLegend() {
    Shell shell(1024, 768, programForms());
    shell.startAt(kInput);
    // The result is built directly and shown on two loaded forms without clicking OK. One is
    // unchanged and the other has a single no-solution cell.
    calc::LoadTableForm choices;
    choices.cboEspesorXapa = 0;
    choices.cboFyap = 1;
    choices.cboFck = 0;
    choices.optDoble = true;
    choices.cboFoc = 1;
    choices.cboFyk = 1;
    calc::LoadTableResult result = calc::calculateLoadTable(choices, shell.state);
    auto* plain = static_cast<FrmTaula*>(shell.navigator().load(form_name::frmArmNeg));
    plain->showTable(result);
    // Resetting the cell first empties its texts, so only the NoSolution state marks it.
    result.cells[4][3] = calc::TableCell{};
    result.cells[4][3].state = calc::CellState::NoSolution;
    auto* marked = static_cast<FrmTaula*>(shell.navigator().load(form_name::frmApos));
    marked->showTable(result);

    const auto* grid = child<QTableWidget>(marked, "MSFlexGrid1");
    QVERIFY(grid->item(4, 3)->text().isEmpty());
    QCOMPARE(background(*grid, 4, 3), QColor(0xD3, 0xD3, 0xD3));
    QVERIFY(child<QLabel>(marked, "lblSenseSolució")->isVisibleTo(marked));
    QCOMPARE(child<QLabel>(marked, "lblSenseSolució")->text(),
             QStringLiteral("SIN SOLUCIÓN EN INCENDIO"));
    QVERIFY(!child<QLabel>(plain, "lblSenseSolució")->isVisibleTo(plain));
    // The legend frame on the marked form is taller, since it must hold the extra label.
    QVERIFY(child<QGroupBox>(marked, "fraLlegenda")->height() >
            child<QGroupBox>(plain, "fraLlegenda")->height());
}

// One span, R30: at 2 m and 120 mm longitudinal shear governs; at 4,4 m the sheet needs a prop
// and deflection governs (limits worked by hand in the calculation's tests).
void LoadTableScreensTest::loadCellsShowTheirCheckAsToolTip() {
    Shell shell(1024, 768, programForms());
    auto* input = static_cast<FrmTaules*>(shell.startAt(kInput));
    enterTable(input);
    // This overrides the three spans enterTable chose, and cboFoc 0 replaces its fire choice.
    child<QRadioButton>(input, "optSimple")->setChecked(true);
    child<QComboBox>(input, "cboFoc")->setCurrentIndex(0);
    click(input, "cmdOK");
    QVERIFY(shell.navigator().isShown(form_name::frmResultSobreQ));
    const auto* grid =
        child<QTableWidget>(shell.navigator().form(form_name::frmResultSobreQ), "MSFlexGrid1");
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("10,65"));
    QCOMPARE(grid->item(0, 0)->toolTip(), QStringLiteral("Sobrecarga limitada por: RASANTE\n"
                                                         "Q1 Flexión = 26,93 kN/m²\n"
                                                         "Q2 Rasante = 10,65 kN/m²\n"
                                                         "Q3 Cortante = 14,33 kN/m²\n"
                                                         "Q4 Flecha = 39,49 kN/m²\n"
                                                         "Apuntalamiento: NO"));
    // Row 12 is 2 + 12 × 0,2 = 4,4 m. Its text equals Q4, the smallest of the four limits in the
    // tooltip.
    QCOMPARE(grid->item(12, 0)->text(), QStringLiteral("1,19"));
    QCOMPARE(grid->item(12, 0)->toolTip(), QStringLiteral("Sobrecarga limitada por: FLECHA\n"
                                                          "Q1 Flexión = 4,12 kN/m²\n"
                                                          "Q2 Rasante = 1,39 kN/m²\n"
                                                          "Q3 Cortante = 5,02 kN/m²\n"
                                                          "Q4 Flecha = 1,19 kN/m²\n"
                                                          "Apuntalamiento: 1 PUNTAL"));
    // Row 15 (5 m) has no value and therefore no tooltip.
    QVERIFY(grid->item(15, 0)->text().isEmpty());
    QVERIFY(grid->item(15, 0)->toolTip().isEmpty());
    // Only the load grid carries tooltips; the other three tables leave them empty.
    for (int table = 1; table < std::ssize(form_name::tables); ++table) {
        const auto* other =
            child<QTableWidget>(shell.navigator().form(form_name::tables[table]), "MSFlexGrid1");
        QVERIFY(other->item(0, 0)->toolTip().isEmpty());
    }
}

void LoadTableScreensTest::backToTheChooserAndExit() {
    Shell shell(1024, 768, programForms());
    Form* input = shell.startAt(kInput);
    // Undo on the input form unloads it and goes back to frmDecidir.
    click(input, "cmdUndo");
    QVERIFY(!shell.navigator().isLoaded(kInput));
    QVERIFY(shell.navigator().isShown(form_name::frmDecidir));

    input = shell.navigator().show(kInput);
    enterTable(input);
    click(input, "cmdOK");
    // The spy is created before the key press so it records the emission. Escape on the first
    // table asks once for the program to end.
    QSignalSpy ended(&shell.navigator(), &Navigator::endRequested);
    QTest::keyClick(shell.navigator().form(form_name::frmResultSobreQ), Qt::Key_Escape);
    QCOMPARE(ended.count(), 1);
}

// The .moc include is needed because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(LoadTableScreensTest)
#include "load_table_screens_test.moc"
