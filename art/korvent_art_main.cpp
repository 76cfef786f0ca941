// korvent-art FOLDER: draws every picture of the program into FOLDER as BMP files.

#include "art/pictures.h"

#include <QGuiApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: korvent-art FOLDER\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const std::vector<std::string> failed = korvent::art::writePictures(argv[1]);
    for (const std::string& name : failed) {
        std::cerr << "korvent-art: could not write " << name << " into " << argv[1] << '\n';
    }
    return failed.empty() ? 0 : 1;
}
