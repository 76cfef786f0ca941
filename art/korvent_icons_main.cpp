// korvent-icons FOLDER: writes the program's icon at every size into the icon-theme folder FOLDER
// (FOLDER/hicolor/48x48/apps/korvent.png and so on).

#include "art/icon.h"

#include <QGuiApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: korvent-icons FOLDER\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const std::vector<std::string> failed = korvent::art::writeIcons(argv[1]);
    for (const std::string& file : failed) {
        std::cerr << "korvent-icons: could not write " << file << '\n';
    }
    return failed.empty() ? 0 : 1;
}
