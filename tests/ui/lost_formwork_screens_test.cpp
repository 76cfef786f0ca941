/*
 * Drives the lost-formwork design and maximum-load input forms through a test Shell and checks
 * their results, their messages and where each button leads. Each test builds its own 1024 x 768
 * Shell over programForms(), opens an input form with startAt, fills it with
 * enterDeck08C25H150TwoSpans3mR60, then changes controls with setControls or typed keys and
 * presses buttons with click. Raised messages are read from shell.messages.boxes, and which forms
 * are loaded or shown is read from the Navigator. Both report windows go through
 * reportPicturesFault, which checks where the deflection ratio label sits on the drawn picture.
 */
#include "art/pictures.h"
#include "form_controls.h"
#include "reports/report_text.h"
#include "shell_fixture.h"
#include "ui/widgets/pictures.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

// A combo box with the name gives its current text; any other name must be a QLineEdit. Rows in
// designStops and keyFilters name both kinds of control, so they compare through this.
QString textOf(Form* form, const QString& name) {
    if (auto* list = form->findChild<QComboBox*>(name)) {
        return list->currentText();
    }
    return child<QLineEdit>(form, name)->text();
}

// Sets the controls of "name=value;name=value": a box or an editable list gets the text, a
// drop-down list the index, an option is selected.
void setControls(Form* form, const QString& changes) {
    // Empty pieces, such as one left by a trailing ';', are skipped. A piece with no '=', like
    // "optSimple", gives an empty value and ends in the option-button branch.
    for (const QString& change : changes.split(';', Qt::SkipEmptyParts)) {
        const QString name = change.section('=', 0, 0);
        // With no end given, section keeps everything after the first '=', so the value may itself
        // hold '='.
        const QString value = change.section('=', 1);
        if (auto* box = form->findChild<QLineEdit*>(name)) {
            box->setText(value);
        } else if (auto* list = form->findChild<QComboBox*>(name)) {
            if (list->isEditable()) {
                list->setEditText(value);
            } else {
                // The value is taken as an index here, not a caption. In designStops, "cboFoc=3"
                // selects index 3, which the row expects to read "120 min". Text that is not a
                // number converts to 0.
                list->setCurrentIndex(value.toInt());
            }
        } else {
            // A name that matches no box or list is taken as an option button and selected; the
            // value is ignored.
            child<QRadioButton>(form, name)->setChecked(true);
        }
    }
}

// What is wrong with the pictures of a lost-formwork report window, or nothing: the deflection
// ratio stands on the coefficient picture just after its "L/", and the product picture shows.
QString reportPicturesFault(const Form& report) {
    const auto* picture = report.findChild<QLabel*>(QStringLiteral("Picture1"));
    const auto* ratio = report.findChild<QLabel*>(QStringLiteral("lblRati"));
    const auto* product = report.findChild<QLabel*>(QStringLiteral("Image1"));
    if (picture == nullptr || ratio == nullptr || product == nullptr) {
        return QStringLiteral("a picture or lblRati is missing");
    }
    // Finds where the pixmap is really painted inside the label: a rectangle of the pixmap's size
    // is placed within the contents rectangle by the label's alignment, so a centred picture and a
    // left-aligned one give different spots.
    const QRect drawnAt = QStyle::alignedRect(Qt::LeftToRight, picture->alignment(),
                                              picture->pixmap().size(), picture->contentsRect());
    // Both rectangles are moved to global coordinates, so labels with different parents can be
    // compared.
    const QRect shown(picture->mapToGlobal(drawnAt.topLeft()), drawnAt.size());
    const QRect ratioAt(ratio->mapToGlobal(QPoint(0, 0)), ratio->size());
    // The ratio label must be visible and lie wholly within the painted picture, not merely within
    // the larger label.
    if (!ratio->isVisible() || !shown.contains(ratioAt)) {
        return QStringLiteral("lblRati is not on the picture");
    }
    const QSize drawn = loadPicture(QStringLiteral("CoefEP.bmp")).size();
    // The source file gives the reference size, and the scale is the shown height over the file
    // height. For example, a 200-pixel-high file shown 100 high gives 0.5, so a baseline point at
    // (80, 60) in the file lands 40 right and 30 down from the shown picture's top-left.
    const qreal scale = static_cast<qreal>(shown.height()) / drawn.height();
    const QPointF slash =
        korvent::art::deflectionRatioSpot(drawn).baseline * scale + shown.topLeft();
    // The label's left edge must be within 2 pixels of that point, and the point's height must
    // fall between the label's top and bottom.
    if (std::abs(ratioAt.left() - slash.x()) > 2.0 || slash.y() < ratioAt.top() ||
        slash.y() > ratioAt.bottom()) {
        return QStringLiteral("lblRati is not just after L/");
    }
    if (!product->isVisible() || product->pixmap().isNull()) {
        return QStringLiteral("the product picture does not show");
    }
    return {};
}

constexpr FormName kDesign = form_name::frmEncofratPerdut;
constexpr FormName kDesignResult = form_name::frmResultEncofratPerdut;
constexpr FormName kMaximum = form_name::frmQ;
constexpr FormName kMaximumResult = form_name::frmResultQ;
// Every expected message text below is prefixed with this.
const QString kProgram = QStringLiteral("VALDORA KORVENT|");

} // namespace

class LostFormworkScreensTest : public QObject {
    Q_OBJECT

private slots:
    void designFromInputToResultsAndBack();
    void designStops_data();
    void designStops();
    void stopAfterTheFireStageKeepsTheResultFormHidden();
    void maximumLoadWithTheDiameterMessages();
    void keyFilters_data();
    void keyFilters();
};

// Walks input, result, report and back with one valid deck and a 3 kN/m² load, checking each
// form's captions and which forms stay loaded on the way back.
void LostFormworkScreensTest::designFromInputToResultsAndBack() {
    QTemporaryDir pictures;
    // A 30 x 20 picture named 30.bmp is placed in a temporary directory before the Shell is built.
    // The imgApos size check later shows that the result form loaded its picture from there.
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(QDir(pictures.path()).filePath("30.bmp")));
    qputenv("KORVENT_PICTURES", pictures.path().toUtf8());
    Shell shell(1024, 768, programForms());
    Navigator& nav = shell.navigator();
    Form* input = shell.startAt(kDesign);
    QCOMPARE(input->windowTitle(), QStringLiteral("CÁLCULO DEL FORJADO COMO ENCOFRADO PERDIDO"));
    enterDeck08C25H150TwoSpans3mR60(input);
    QTest::keyClicks(child<QLineEdit>(input, "txtQmax"), "3");
    click(input, "cmdOK");
    // The variable is cleared once OK has run, so the directory path reaches no later test. The
    // directory itself is removed when the test returns.
    qunsetenv("KORVENT_PICTURES");

    QVERIFY(shell.messages.boxes.isEmpty());
    // The input form is hidden but stays loaded, so going back must return the same object with
    // its entries.
    QVERIFY(nav.isLoaded(kDesign));
    QVERIFY(!nav.isShown(kDesign));
    QVERIFY(nav.isShown(kDesignResult));
    Form* result = nav.form(kDesignResult);
    QCOMPARE(
        result->windowTitle(),
        QStringLiteral("CASO PARTICULAR ENCOFRADO PERDIDO: Resultados para la Losa Proyectada"));
    // Captions are compared as text in the form's own number format, with comma decimals. The rows
    // show that a trailing comma is kept ("3,") and a leading zero dropped (",107").
    const std::pair<const char*, const char*> captions[] = {
        {"lblQmàx", "3,"},     {"lblApuntalament", "SI"}, {"lblG", "2,77"},
        {"lblVolum", ",107"},  {"lblAnegmin", "172,8"},   {"lblAneg", "172,8"},
        {"lblApos", "144,88"}, {"lblEF", "60"},           {"lblDpos", "8"}};
    for (const auto& [name, expected] : captions) {
        QCOMPARE(caption(result, name), QString::fromUtf8(expected));
    }
    // Only the third line of the data box, index 2, is compared.
    QCOMPARE(child<QPlainTextEdit>(result, "txtDades")->toPlainText().section('\n', 2, 2),
             QStringLiteral("Peso propio pavimento = 1 kN/m²\tCoef. Fuego = 0,55 ( Edificio "
                            "Categoría A o B )"));
    QVERIFY(showsLinesWhole(*child<QPlainTextEdit>(result, "txtDades")));
    QCOMPARE(child<QLabel>(result, "imgApos")->pixmap().size(), QSize(30, 20));

    // The report window and back.
    click(result, "cmdInforme");
    QVERIFY(nav.isLoaded(kDesignResult));
    QVERIFY(!nav.isShown(kDesignResult));
    Form* report = nav.form(form_name::frmInformeEncPerdut);
    QVERIFY(nav.isShown(form_name::frmInformeEncPerdut));
    QVERIFY(child<QTextEdit>(report, "txtInforme")
                ->toPlainText()
                .startsWith(QStringLiteral("PERFIL VALDORA KORVENT (CASO PARTICULAR ENCOFRADO "
                                           "PERDIDO) - TREVALIS\n")));
    // Fire and ratio texts are compared against the same formatters applied to the state the shell
    // holds after the calculation, not against fixed strings.
    QCOMPARE(child<QLineEdit>(report, "txtFire")->text(),
             QString::fromStdString(korvent::fireFactorText(shell.state.v.FactorFoc)));
    QCOMPARE(
        child<QLabel>(report, "lblRati")->text(),
        QString::fromStdString(korvent::reports::deflectionRatioText(shell.state.v2.RatioFlecha)));
    const QString fault = reportPicturesFault(*report);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    click(report, "cmdUndo");
    QVERIFY(nav.isShown(kDesignResult));

    // Undo on the result form unloads it, while the input form is shown again with txtQmax and
    // cboH as entered.
    click(result, "cmdUndo");
    QVERIFY(!nav.isLoaded(kDesignResult));
    QVERIFY(nav.isShown(kDesign));
    QCOMPARE(nav.form(kDesign), input);
    QCOMPARE(child<QLineEdit>(input, "txtQmax")->text(), QStringLiteral("3"));
    QCOMPARE(child<QComboBox>(input, "cboH")->currentText(), QStringLiteral("150 mm"));

    // Undo on the input form unloads it as well and leads to frmDecidir.
    click(input, "cmdUndo");
    QVERIFY(!nav.isLoaded(kDesign));
    QVERIFY(nav.isShown(form_name::frmDecidir));
}

// Each row makes one change to an otherwise valid entry and expects exactly one message, focus on
// the offending control, and that control's text afterwards: empty where the form clears it, kept
// where it does not.
void LostFormworkScreensTest::designStops_data() {
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("textAfter"); // of the control with the focus

    QTest::newRow("typed depth 185") << "cboH=185"
                                     << "Canto de Losa NO válido"
                                     << "cboH"
                                     << "";
    QTest::newRow("no span") << "txtLlum="
                             << "Luz NO válida"
                             << "txtLlum"
                             << "";
    QTest::newRow("insulation at R120") << "cboFoc=3"
                                        << "NO se cumple el Criterio de ISOLACIÓN"
                                        << "cboFoc"
                                        << "120 min";
    QTest::newRow("ratio 349") << "txtDeform=349"
                               << "Ratio de Deformada demasiado pequeño: X >= 350!"
                               << "txtDeform"
                               << "";
    QTest::newRow("load 0.99") << "txtQmax=0.99"
                               << "La Sobrecarga de Uso del forjado es inferior a 1,00 kN/m²"
                               << "txtQmax"
                               << "0.99";
}

// The frame is shown so focus can be checked. QTRY_COMPARE retries while events run, because focus
// may land only after the message is dismissed.
void LostFormworkScreensTest::designStops() {
    QFETCH(QString, changes);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, textAfter);
    Shell shell(1024, 768, programForms());
    Form* input = shell.startAt(kDesign);
    shell.frame.show();
    enterDeck08C25H150TwoSpans3mR60(input);
    // The typed 3 comes before setControls, so the "load 0.99" row replaces it.
    QTest::keyClicks(child<QLineEdit>(input, "txtQmax"), "3");
    setControls(input, changes);
    click(input, "cmdOK");
    QCOMPARE(shell.messages.boxes, QStringList{kProgram + message});
    QVERIFY(shell.navigator().isShown(kDesign));
    // A stop during input checking never loads the result form.
    QVERIFY(!shell.navigator().isLoaded(kDesignResult));
    QCOMPARE(textOf(input, focus), textAfter);
    QTRY_COMPARE(input->focusWidget(), child<QWidget>(input, focus));
}

void LostFormworkScreensTest::stopAfterTheFireStageKeepsTheResultFormHidden() {
    Shell shell(1024, 768, programForms());
    Form* input = shell.startAt(kDesign);
    shell.frame.show();
    enterDeck08C25H150TwoSpans3mR60(input);
    // One span of 3 m, 120 mm on the 1.2 mm sheet (fyap 350), R30, L/350, 40 kN/m²: the sagging
    // block does not fit in the topping.
    setControls(input, "cboEspesorXapa=3;cboFyap=4;optSimple;cboH=120 mm;cboFoc=0;"
                       "txtDeform=350;txtQmax=40");
    click(input, "cmdOK");
    QCOMPARE(shell.messages.boxes,
             QStringList{kProgram + "Es necesario AUMENTAR el Canto total, H, de la losa y/o el "
                                    "valor de fck"});
    // The form clears the depth so it has to be chosen again.
    QCOMPARE(child<QComboBox>(input, "cboH")->currentText(), QString());
    QTRY_COMPARE(input->focusWidget(), child<QWidget>(input, "cboH"));
    QVERIFY(shell.navigator().isShown(kDesign));
    // Unlike in designStops, the result form is loaded here but must stay hidden after the stop.
    QVERIFY(shell.navigator().isLoaded(kDesignResult));
    QVERIFY(!shell.navigator().isShown(kDesignResult));
}

void LostFormworkScreensTest::maximumLoadWithTheDiameterMessages() {
    Shell shell(1024, 768, programForms());
    Navigator& nav = shell.navigator();
    Form* input = shell.startAt(kMaximum);
    shell.frame.show();
    // The maximum-load form has a fixed border with a close box.
    QCOMPARE(input->border(), Border::FixedWithCloseBox);
    enterDeck08C25H150TwoSpans3mR60(input);
    auto* txtFipos = child<QLineEdit>(input, "txtFipos");
    auto* txtAneg = child<QLineEdit>(input, "txtAneg");

    // Each press of OK ends at the next message, with what the form puts right.
    const struct {
        const char* fipos; // typed into txtFipos before OK; nullptr keeps the box
        // The only message expected after this press.
        const char* message;
        // Texts expected in txtFipos and txtAneg after the message; an empty string means the form
        // cleared the box.
        const char* fiposAfter;
        const char* anegAfter;
        // Whether focus must end on txtFipos. For the later rows it is not checked.
        bool fiposFocused;
    } presses[] = {
        {"7", "Diámetro Imposible !!", "", "", true},
        {"40", "Diámetro Excesivo !!", "40", "", true},
        {"4", "Por motivos constructivos: Diámetro Mínimo = 6 mm", "6", "", false},
        {nullptr, "Armadura NEGATIVOS (-) Capacidad mecánica inferior a la mínima", "6", "172,8",
         false},
    };
    // Presses run in order on one form, so each starts from what the last one left. After "4" the
    // form puts 6 in txtFipos, and the last row types nothing, so that 6 is pressed and the form
    // fills txtAneg with 172,8.
    for (const auto& press : presses) {
        // Cleared so each comparison sees only this press's message.
        shell.messages.boxes.clear();
        if (press.fipos != nullptr) {
            txtFipos->clear();
            QTest::keyClicks(txtFipos, press.fipos);
        }
        click(input, "cmdOK");
        QCOMPARE(shell.messages.boxes, QStringList{kProgram + QString::fromUtf8(press.message)});
        QCOMPARE(txtFipos->text(), QString::fromUtf8(press.fiposAfter));
        QCOMPARE(txtAneg->text(), QString::fromUtf8(press.anegAfter));
        if (press.fiposFocused) {
            QTRY_COMPARE(input->focusWidget(), static_cast<QWidget*>(txtFipos));
        }
        QVERIFY(nav.isShown(kMaximum));
    }

    // A 10 mm bar and 300 mm²/m over the supports: shear sets the load.
    txtFipos->clear();
    QTest::keyClicks(txtFipos, "10");
    txtAneg->clear();
    QTest::keyClicks(txtAneg, "300");
    shell.messages.boxes.clear();
    click(input, "cmdOK");
    QVERIFY(shell.messages.boxes.isEmpty());
    QVERIFY(!nav.isShown(kMaximum));
    QVERIFY(nav.isShown(kMaximumResult));
    Form* result = nav.form(kMaximumResult);
    QCOMPARE(result->windowTitle(),
             QStringLiteral("SOBRECARGA MÁXIMA ENCOFRADO PERDIDO: Resultado Sobrecarga Máxima "));
    QCOMPARE(caption(result, "lblQmàx"), QStringLiteral("6,32"));
    QCOMPARE(caption(result, "lblAneg"), QStringLiteral("300,"));
    QCOMPARE(caption(result, "lblApos"), QStringLiteral("388,81"));
    QCOMPARE(caption(result, "lblDpos"), QStringLiteral("10"));
    QVERIFY(showsLinesWhole(*child<QPlainTextEdit>(result, "txtDades")));

    click(result, "cmdInforme");
    // Opening the report hides the result form, and undo on the report shows it again.
    QVERIFY(!nav.isShown(kMaximumResult));
    Form* report = nav.form(form_name::frmInformQ);
    QVERIFY(nav.isShown(form_name::frmInformQ));
    QVERIFY(child<QTextEdit>(report, "txtInforme")
                ->toPlainText()
                .startsWith(QStringLiteral("PERFIL VALDORA KORVENT (CASO SOBRECARGA MÁXIMA "
                                           "ENCOFRADO PERDIDO) - TREVALIS\n")));
    const QString fault = reportPicturesFault(*report);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    click(report, "cmdUndo");
    QVERIFY(nav.isShown(kMaximumResult));
    // Undo on the result unloads it, and the input form keeps the typed 300.
    click(result, "cmdUndo");
    QVERIFY(!nav.isLoaded(kMaximumResult));
    QVERIFY(nav.isShown(kMaximum));
    QCOMPARE(txtAneg->text(), QStringLiteral("300"));
}

// Each row types a string into one control of a fresh form and gives the text kept. The design
// form turns commas into points, the maximum form points into commas. Letters and the minus sign
// are dropped ("4,5m" becomes "4.5", "-300.5" becomes "300,5"). txtFipos keeps two characters
// ("1x25" becomes "12"), and the maximum form's cboH keeps everything.
void LostFormworkScreensTest::keyFilters_data() {
    QTest::addColumn<FormName>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("design span, comma to point") << kDesign << "txtLlum"
                                                 << "4,5m"
                                                 << "4.5";
    QTest::newRow("design load") << kDesign << "txtQmax"
                                 << "3.25"
                                 << "3.25";
    QTest::newRow("design typed depth") << kDesign << "cboH"
                                        << "14x5,5"
                                        << "145.5";
    QTest::newRow("maximum span, point to comma") << kMaximum << "txtLlum"
                                                  << "4.5m"
                                                  << "4,5";
    QTest::newRow("maximum floor finish") << kMaximum << "txtPAV"
                                          << "1.5"
                                          << "1,5";
    QTest::newRow("maximum ratio") << kMaximum << "txtDeform"
                                   << "40.0"
                                   << "40,0";
    QTest::newRow("maximum top reinforcement") << kMaximum << "txtAneg"
                                               << "-300.5"
                                               << "300,5";
    QTest::newRow("maximum bar, two characters") << kMaximum << "txtFipos"
                                                 << "1x25"
                                                 << "12";
    QTest::newRow("maximum typed depth, no filter") << kMaximum << "cboH"
                                                    << "150 mm"
                                                    << "150 mm";
}

void LostFormworkScreensTest::keyFilters() {
    QFETCH(FormName, form);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Shell shell(1024, 768, programForms());
    Form* input = shell.startAt(form);
    QWidget* target = child<QWidget>(input, control);
    // For a combo box, keys go to its line edit, where its filter acts.
    if (auto* list = qobject_cast<QComboBox*>(target)) {
        target = list->lineEdit();
    }
    QTest::keyClicks(target, typed);
    QCOMPARE(textOf(input, control), kept);
}

QTEST_MAIN(LostFormworkScreensTest)
#include "lost_formwork_screens_test.moc"
