#include "cli/batch.h"

#include "cli/flags.h"
#include "engine/shown_text.h"
#include "files/system_reasons.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace korvent::cli {
namespace {

// The reason a file cannot be read, in the program's words.
std::string readFailureReason(int error) {
    return files::systemReason(error, files::FileAccess::Reading);
}

} // namespace

int runBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
    if (args.size() > 1) {
        throw UsageError("lote lee un solo fichero; sobra: " + shownText(args[1]));
    }
    if (!args.empty() && args.front().starts_with("--")) {
        throw UsageError("opción desconocida: " + shownText(args.front()));
    }
    std::ifstream file;
    std::string source = "la entrada estándar";
    if (!args.empty()) {
        source = shownFileName(args.front());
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
    if (!answerBatchLines(args.empty() ? in : file, out)) {
        out.flush();
        err << "korvent-cli: lote: la lectura de " << source << " falló\n";
        return 2;
    }
    return 0;
}

} // namespace korvent::cli
