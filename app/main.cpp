#include "engine/design_state.h"
#include "ui/design_files/file_name_bytes.h"
#include "ui/program/forms.h"
#include "ui/program/mdi_fons.h"
#include "ui/shell/application.h"
#include "ui/shell/command_line.h"
#include "ui/shell/display_mode.h"
#include "ui/shell/message_box.h"
#include "ui/shell/qt_screen.h"
#include "ui/shell/qt_translation.h"
#include "ui/widgets/focus_frame_style.h"

#include <cstdio>

namespace {

// The words of the command line after the program's name, each kept byte for byte.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(korvent::ui::fileNameOfBytes(QByteArray(argv[i])));
    }
    return arguments;
}

// "--help" is answered before Qt starts, so it needs no display.
bool asksForHelp(int argc, char* argv[]) {
    return korvent::ui::readCommandLine(argumentsOf(argc, argv)).help;
}

// Prints the usage; false when standard output did not take it.
bool printUsage() {
    const QByteArray usage = korvent::ui::commandLineUsage().toLocal8Bit();
    return std::fwrite(usage.constData(), 1, static_cast<std::size_t>(usage.size()), stdout) ==
               static_cast<std::size_t>(usage.size()) &&
           std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (asksForHelp(argc, argv)) {
        return printUsage() ? 0 : 1;
    }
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
    // `korvent FILE.korvent`, as a file manager starts it for a design file. The names are taken
    // from the bytes of the command line (Qt has taken its own options out of it), so that a
    // name that is not valid UTF-8 names the same file.
    const korvent::ui::CommandLine line = korvent::ui::readCommandLine(argumentsOf(argc, argv));
    frame.start(line.designFile);
    if (const std::string ignored = korvent::ui::ignoredFilesMessage(line.ignored);
        !ignored.empty()) {
        korvent::ui::messages().show(ignored);
    }
    return QApplication::exec();
}
