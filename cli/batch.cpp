#include "cli/batch.h"

#include "cli/cli.h"
#include "cli/flags.h"
#include "cli/json.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>

namespace korvent::cli {
namespace {

std::string typeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return "un objeto";
    case Json::value_t::array:
        return "una lista";
    case Json::value_t::string:
        return "un texto";
    case Json::value_t::boolean:
        return "un valor lógico";
    case Json::value_t::null:
        return "nulo";
    default:
        return "un número";
    }
}

// Why `line` is not a call, empty when it is; `args` then holds the words of its single run:
// the calculation, then "--key" and value for every other key, in the line's order.
std::string readCall(std::string_view line, std::vector<std::string>& args) {
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
        return "línea vacía; se espera un objeto JSON";
    }
    // The JSON reader keeps the last of two equal keys; a call names each option once.
    std::string repeated;
    std::vector<std::string> keys;
    const auto noteKey = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1 && repeated.empty()) {
            const std::string& key = parsed.get_ref<const std::string&>();
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
                repeated = key;
            }
            keys.push_back(key);
        }
        return true;
    };
    Json call;
    try {
        call = Json::parse(line.begin(), line.end(), noteKey);
    } catch (const Json::parse_error& error) {
        if (error.byte > line.size()) {
            return "no es JSON válido: la línea se acaba antes de cerrar lo que abre";
        }
        return "no es JSON válido: error en el byte " + std::to_string(error.byte);
    }
    if (!call.is_object()) {
        return "se espera un objeto JSON y la línea es " + typeName(call);
    }
    if (!repeated.empty()) {
        return "clave repetida: \"" + repeated + "\"";
    }
    const auto calculation = call.find("calculo");
    if (calculation == call.end()) {
        return "falta la clave \"calculo\"";
    }
    for (const auto& [key, value] : call.items()) {
        if (!value.is_string()) {
            return "el valor de \"" + key + "\" debe ser un texto y es " + typeName(value);
        }
        if (key == "informe") {
            return "\"informe\" no está disponible en un lote";
        }
    }
    args.clear();
    args.push_back(calculation->get<std::string>());
    for (const auto& [key, value] : call.items()) {
        if (key != "calculo") {
            args.push_back("--" + key);
            args.push_back(value.get<std::string>());
        }
    }
    return {};
}

void writeError(std::size_t line, const std::string& error, std::ostream& out) {
    out << jsonText(Json{{"linea", line}, {"error", error}}) << '\n';
}

// One input line: its calculation in-process, or its error line.
void answerLine(std::size_t line, std::string_view text, std::vector<std::string>& args,
                std::ostream& out, std::ostream& err) {
    std::string error = readCall(text, args);
    if (error.empty()) {
        try {
            runCalculation(args, Json{{"linea", line}}, out, err);
            return;
        } catch (const UsageError& usage) {
            error = usage.what();
        } catch (const std::exception& failure) {
            error = std::string("error inesperado del programa: ") + failure.what();
        }
    }
    writeError(line, error, out);
}

// The reason a file cannot be read, in the program's words.
std::string readFailureReason(int error) {
    switch (error) {
    case ENOENT:
        return "no existe";
    case EACCES:
    case EPERM:
        return "no hay permiso para leerlo";
    case EISDIR:
        return "es una carpeta";
    case ENOTDIR:
        return "una parte de la ruta no es una carpeta";
    case ENAMETOOLONG:
        return "el nombre es demasiado largo";
    case ELOOP:
        return "la ruta tiene demasiados enlaces simbólicos";
    case EIO:
        return "error de lectura en el disco";
    default:
        return "error del sistema número " + std::to_string(error);
    }
}

} // namespace

bool answerBatchLines(std::istream& in, std::ostream& out, std::ostream& err) {
    // One buffer for every line: a line up to the limit and the terminating zero.
    std::string buffer(kMaxBatchLineBytes + 1, '\0');
    std::vector<std::string> args;
    for (std::size_t line = 1;; ++line) {
        in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad()) {
            return false;
        }
        if (got == 0 && in.eof()) {
            return true;
        }
        if (in.fail()) {
            // The limit was reached before the end of the line: skip the rest unread.
            in.clear();
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            if (in.bad()) {
                return false;
            }
            writeError(line,
                       "línea demasiado larga: pasa de " + std::to_string(kMaxBatchLineBytes) +
                           " bytes",
                       out);
        } else {
            // gcount counts the newline that ended the line; the last line may have none.
            const std::size_t length = in.eof() ? got : got - 1;
            answerLine(line, std::string_view(buffer.data(), length), args, out, err);
        }
        if (in.eof()) {
            return true;
        }
    }
}

int runBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
    if (args.size() > 1) {
        throw UsageError("lote lee un solo fichero; sobra: " + args[1]);
    }
    if (!args.empty() && args.front().starts_with("--")) {
        throw UsageError("opción desconocida: " + args.front());
    }
    std::ifstream file;
    std::string source = "la entrada estándar";
    if (!args.empty()) {
        source = '"' + args.front() + '"';
        std::error_code ignored;
        if (std::filesystem::is_directory(args.front(), ignored)) {
            err << "korvent-cli: lote: no se puede leer " << source << ": "
                << readFailureReason(EISDIR) << '\n';
            return 2;
        }
        errno = 0;
        file.open(args.front(), std::ios::binary);
        if (!file) {
            err << "korvent-cli: lote: no se puede leer " << source << ": "
                << readFailureReason(errno) << '\n';
            return 2;
        }
    }
    if (!answerBatchLines(args.empty() ? in : file, out, err)) {
        out.flush();
        err << "korvent-cli: lote: la lectura de " << source << " falló\n";
        return 2;
    }
    return 0;
}

} // namespace korvent::cli
