#include "ui/shell/command_line.h"

namespace korvent::ui {

CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine line;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
        } else if (line.designFile.isEmpty()) {
            line.designFile = argument;
        } else {
            line.ignored.append(argument);
        }
    }
    return line;
}

QString commandLineUsage() {
    return QStringLiteral(
        "Uso: korvent [FICHERO.korvent]\n"
        "VALDORA KORVENT, cálculo de forjados colaborantes sobre la chapa KORVENT.\n"
        "Con FICHERO.korvent abre ese fichero de datos; sin él empieza por la presentación.\n"
        "Se abre un solo fichero de datos a la vez.\n"
        "  -h, --help   muestra esta ayuda y termina\n"
        "Los cálculos desde la línea de órdenes: korvent-cli --help\n");
}

std::string ignoredFilesMessage(const QStringList& ignored) {
    if (ignored.isEmpty()) {
        return {};
    }
    std::string text = ignored.size() == 1
                           ? "Se abre un solo fichero de datos a la vez. No se ha abierto:"
                           : "Se abre un solo fichero de datos a la vez. No se han abierto:";
    for (const QString& file : ignored) {
        text += '\n' + file.toStdString();
    }
    return text;
}

} // namespace korvent::ui
