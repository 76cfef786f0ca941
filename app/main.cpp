#include "engine/design_state.h"
#include "ui/design_files/file_name_bytes.h"
#include "ui/shell/application.h"
#include "ui/shell/display_mode.h"
#include "ui/shell/forms.h"
#include "ui/shell/mdi_fons.h"
#include "ui/shell/qt_screen.h"
#include "ui/shell/qt_translation.h"
#include "ui/widgets/focus_frame_style.h"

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
    // `korvent FILE.korvent`, as a file manager starts it for a design file. The name is taken
    // from the bytes of the command line (Qt has taken its own options out of it), so that a
    // name that is not valid UTF-8 names the same file.
    frame.start(argc > 1 ? korvent::ui::fileNameOfBytes(QByteArray(argv[1])) : QString());
    return QApplication::exec();
}
