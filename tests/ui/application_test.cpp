#include "shell_fixture.h"
#include "ui/shell/application.h"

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

namespace {

// An object whose handler of the program's own event throws, as a calculation or a save could:
// first out of memory, then a failure of the program; the third time it is handled.
class ThrowingHandler : public QObject {
public:
    static constexpr QEvent::Type kRun = QEvent::User;
    int runs = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() != kRun) {
            return QObject::event(event);
        }
        ++runs;
        if (runs == 1) {
            throw std::bad_alloc();
        }
        if (runs == 2) {
            throw std::runtime_error("fallo");
        }
        return true;
    }
};

} // namespace

// A handler that throws shows the message, and the next event is handled again.
void ApplicationTest::aThrowingHandlerShowsAMessageAndTheProgramGoesOn() {
    MessageRecorder recorder;
    const ScopedMessages scope(recorder);
    ThrowingHandler handler;
    for (int i = 0; i < 3; ++i) {
        QEvent run(ThrowingHandler::kRun);
        QCoreApplication::sendEvent(&handler, &run);
    }
    QCOMPARE(handler.runs, 3);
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
