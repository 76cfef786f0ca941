#include "shell_fixture.h"
#include "ui/application.h"

#include <QPushButton>
#include <QtTest>
#include <new>
#include <stdexcept>

using namespace korvent::ui;
using korvent::ui::testing::MessageRecorder;

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void aThrowingHandlerShowsAMessageAndTheProgramGoesOn();
};

// A click whose handler throws shows the message, and the next click is handled again.
void ApplicationTest::aThrowingHandlerShowsAMessageAndTheProgramGoesOn() {
    MessageRecorder recorder;
    const ScopedMessages scope(recorder);
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        if (clicks == 1) {
            throw std::bad_alloc();
        }
        if (clicks == 2) {
            throw std::runtime_error("fallo");
        }
    });
    button.show();
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    QCOMPARE(clicks, 3);
    QCOMPARE(recorder.boxes,
             (QStringList{
                 QStringLiteral("VALDORA KORVENT|No queda memoria suficiente; la operación no se "
                                "ha completado."),
                 QStringLiteral("VALDORA KORVENT|Error inesperado del programa; la operación no "
                                "se ha completado.")}));
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
