#include "engine/design_state.h"
#include "ui/application.h"
#include "ui/display_mode.h"
#include "ui/focus_frame_style.h"
#include "ui/forms.h"
#include "ui/mdi_fons.h"
#include "ui/qt_screen.h"
#include "ui/qt_translation.h"

int main(int argc, char* argv[]) {
    korvent::ui::Application app(argc, argv);
    korvent::ui::installFocusFrameStyle();
    korvent::ui::installQtSpanishTexts(app);
    // The program ends only through the frame's end routine, not when a message box closes
    // before the frame is shown.
    QApplication::setQuitOnLastWindowClosed(false);

    korvent::DesignState state;
    const korvent::ui::QtScreenSource screen;
    const auto display = korvent::ui::systemDisplaySettings(screen);
    korvent::ui::MdiFons frame(korvent::ui::programForms(), state, screen, *display);
    QObject::connect(&frame, &korvent::ui::MdiFons::ended, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    frame.start();
    return QApplication::exec();
}
