#pragma once

#include <QString>
#include <QStringList>
#include <string>

// The desktop program's command line: `korvent [--help] [FILE.korvent]`.
namespace korvent::ui {

struct CommandLine {
    bool help = false;   // "--help" or "-h": the usage is printed and nothing else is done
    QString designFile;  // the design file to open; empty for none
    QStringList ignored; // the files named after the first, which are not opened
};

// Reads `arguments`, the program's name left out.
CommandLine readCommandLine(const QStringList& arguments);

// What "--help" prints.
QString commandLineUsage();

// The message that names the files not opened, one a line; empty when there are none.
std::string ignoredFilesMessage(const QStringList& ignored);

} // namespace korvent::ui
