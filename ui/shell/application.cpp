#include "ui/shell/application.h"

#include "ui/shell/message_box.h"

#include <exception>
#include <new>

namespace korvent::ui {

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        messages().show("No queda memoria suficiente; la operación no se ha completado.");
    } catch (const std::exception&) {
        messages().show("Error inesperado del programa; la operación no se ha completado.");
    }
    return false;
}

} // namespace korvent::ui
