#include "shell_fixture.h"
#include "ui/widgets/focus_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>

using namespace korvent::ui;
using namespace korvent::ui::testing;

namespace {

// What a focus frame request painted, recorded for the control that asked for it.
struct FrameRequest {
    const QWidget* control;
    QRect rect;    // where the frame was asked for
    QRect painted; // the extent of what was painted, empty when nothing
};

// The program's style under a recorder of the focus frames the controls ask for.
class FocusFrameRecorder final : public QProxyStyle {
public:
    FocusFrameRecorder() : QProxyStyle(new FocusFrameStyle) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QPicture picture;
        QPainter recording(&picture);
        QProxyStyle::drawPrimitive(element, option, &recording, widget);
        recording.end();
        requests.push_back({widget, option->rect, picture.boundingRect()});
        picture.play(painter);
    }

    mutable std::vector<FrameRequest> requests;
};

// What a focus frame painted with `state`, given the rectangle `rect`.
QRect paintedFrame(const QStyle& style, QStyle::State state, const QRect& rect) {
    QStyleOptionFocusRect option;
    option.rect = rect;
    option.state = state;
    QPicture picture;
    QPainter painter(&picture);
    style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
    painter.end();
    return picture.boundingRect();
}

} // namespace

class FocusFrameStyleTest : public QObject {
    Q_OBJECT

private slots:
    void frameWhateverBroughtTheFocus_data();
    void frameWhateverBroughtTheFocus();
    void focusedButtonAndOptionButtonShowTheFrame();
    void focusFrameOfAButtonClearsItsCaption_data();
    void focusFrameOfAButtonClearsItsCaption();
};

void FocusFrameStyleTest::frameWhateverBroughtTheFocus_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void FocusFrameStyleTest::frameWhateverBroughtTheFocus() {
    QFETCH(bool, byKeyboard);
    const FocusFrameStyle style;
    QStyle::State state = QStyle::State_HasFocus | QStyle::State_Enabled;
    if (byKeyboard) {
        state |= QStyle::State_KeyboardFocusChange;
    }
    const QRect rect(4, 3, 60, 20);
    // A frame along the edges of the rectangle, inside it.
    const QRect painted = paintedFrame(style, state, rect);
    QVERIFY(rect.contains(painted));
    QCOMPARE(painted.topLeft(), rect.topLeft());
    QVERIFY(painted.width() >= rect.width() - 1);
    QVERIFY(painted.height() >= rect.height() - 1);
}

void FocusFrameStyleTest::focusedButtonAndOptionButtonShowTheFrame() {
    auto* recorder = new FocusFrameRecorder;
    QApplication::setStyle(recorder);
    Shell shell(1024, 768, programForms());
    Form* decidir = shell.startAt(form_name::frmDecidir);
    QVERIFY(QTest::qWaitForWindowActive(decidir->window()));
    auto* optTaules = decidir->findChild<QRadioButton*>(QStringLiteral("optTaules"));
    auto* cmdContinuar = decidir->findChild<QPushButton*>(QStringLiteral("cmdContinuar"));

    for (QWidget* control :
         {static_cast<QWidget*>(optTaules), static_cast<QWidget*>(cmdContinuar)}) {
        // As a click gives it, not the keyboard.
        control->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        recorder->requests.clear();
        control->grab();
        const auto request =
            std::find_if(recorder->requests.begin(), recorder->requests.end(),
                         [control](const FrameRequest& r) { return r.control == control; });
        QVERIFY2(request != recorder->requests.end(), qPrintable(control->objectName()));
        QVERIFY(!request->painted.isEmpty());
        QVERIFY(control->rect().contains(request->painted));
    }
}

void FocusFrameStyleTest::focusFrameOfAButtonClearsItsCaption_data() {
    QTest::addColumn<QString>("caption");
    for (const char* caption : {"Memoria de Cálculo", "Guardar Informe de Cálculo como",
                                "Armadura de Positivos", "Continuar", "SALIR"}) {
        QTest::newRow(caption) << QString::fromUtf8(caption);
    }
}

// The dotted frame of a focused button, at the size the button asks for, stands 3 pixels or more
// clear of its caption on both sides ("Memoria de Cálculo" once had it across its first and last
// letters).
void FocusFrameStyleTest::focusFrameOfAButtonClearsItsCaption() {
    QFETCH(QString, caption);
    auto* recorder = new FocusFrameRecorder;
    QApplication::setStyle(recorder);
    QWidget window;
    auto* button = new QPushButton(caption, &window);
    button->resize(button->sizeHint());
    window.resize(button->size() + QSize(20, 20));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), button);
    recorder->requests.clear();
    button->grab();
    const auto request =
        std::find_if(recorder->requests.begin(), recorder->requests.end(),
                     [button](const FrameRequest& r) { return r.control == button; });
    QVERIFY(request != recorder->requests.end());
    const int text = button->fontMetrics().horizontalAdvance(caption);
    const int textLeft = (button->width() - text) / 2;
    QVERIFY2(textLeft - request->painted.left() >= 4,
             qPrintable(QStringLiteral("frame at %1, caption at %2 of a button %3 wide")
                            .arg(request->painted.left())
                            .arg(textLeft)
                            .arg(button->width())));
    QVERIFY(request->painted.right() - (textLeft + text) >= 3);
}

QTEST_MAIN(FocusFrameStyleTest)
#include "focus_frame_style_test.moc"
