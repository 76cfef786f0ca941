#include "cli/pdf_report.h"

#include "cli/module_file.h"
#include "engine/shown_text.h"
#include "files/document_save.h"
#include "files/file_descriptor.h"
#include "files/system_reasons.h"
#include "print/pdf_module.h"
#include "reports/picture_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace korvent::cli {
namespace {

namespace fs = std::filesystem;

std::string quotedList(const std::vector<fs::path>& paths) {
    std::string list;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        list += (i == 0                  ? "\""
                 : i + 1 == paths.size() ? " y en \""
                                         : ", en \"") +
                shownText(paths[i].string(), kShownNameCharacters) + "\"";
    }
    return list;
}

} // namespace

void* pdfModuleFunction(const char* symbol, std::string& problem) {
    const std::optional<fs::path> folder = executableFolder();
    if (!folder) {
        problem = std::string("no se sabe en qué carpeta está korvent-cli (no se puede leer "
                              "/proc/self/exe) y el módulo de PDF ") +
                  print::kPdfModuleFile + " solo se busca junto a él";
        return nullptr;
    }
    const std::vector<fs::path> candidates = pdfModuleCandidates(*folder / "korvent-cli");
    for (const fs::path& candidate : candidates) {
        // Without blocking: a pipe under the module's name is refused, not waited on.
        const files::FileDescriptor fd(
            ::open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.get() < 0 && errno == ENOENT) {
            continue;
        }
        const std::string named = "el módulo de PDF " + shownFileName(candidate.string());
        if (fd.get() < 0) {
            problem = "no se puede abrir " + named + ": " +
                      files::systemReason(errno, files::FileAccess::Reading);
            return nullptr;
        }
        if (const auto wrong = moduleFileProblem(fd.get())) {
            problem = "no se puede cargar " + named + ": " + *wrong;
            return nullptr;
        }
        // The loader maps the very file that was checked, through its descriptor.
        const std::string checked = "/proc/self/fd/" + std::to_string(fd.get());
        void* module = ::dlopen(checked.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* reason = ::dlerror();
            problem = "no se puede cargar " + named + ": " +
                      (reason != nullptr ? reason : "causa desconocida");
            return nullptr;
        }
        void* function = ::dlsym(module, symbol);
        if (function == nullptr) {
            problem = named + " no es de esta versión";
        }
        return function;
    }
    problem = std::string("falta el módulo de PDF ") + print::kPdfModuleFile + " (se busca en " +
              quotedList(candidates) + ")";
    return nullptr;
}

bool isPdfName(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdf";
}

std::vector<fs::path> pdfModuleCandidates(const fs::path& executable) {
    const fs::path folder = executable.parent_path();
    return {folder / print::kPdfModuleFile,
            (folder / ".." / "lib" / "korvent" / print::kPdfModuleFile).lexically_normal()};
}

bool savePdfFromModule(const fs::path& file, const char* symbol,
                       const std::function<bool(void*, print::ReportPdfResult&)>& draw,
                       Messages& messages, std::vector<reports::LeftOutPicture>& leftOut) {
    std::string problem;
    void* function = pdfModuleFunction(symbol, problem);
    if (function == nullptr) {
        messages.show(files::failedSaveMessage(file, problem));
        return false;
    }
    return files::saveDocument(
        file,
        [&] {
            print::ReportPdfResult result;
            if (!draw(function, result)) {
                throw std::runtime_error("the PDF module drew nothing");
            }
            leftOut = std::move(result.leftOut);
            return std::move(result.pdf);
        },
        messages);
}

bool savePdfReport(const reports::Report& report, const fs::path& file, const char* calculation,
                   const std::string& project, const fs::path& pictureFolder, Messages& messages,
                   std::vector<reports::LeftOutPicture>& leftOut) {
    return savePdfFromModule(
        file, print::kRenderReportPdfSymbol,
        [&](void* function, print::ReportPdfResult& result) {
            return reinterpret_cast<print::RenderReportPdf>(function)(
                {&report, pictureFolder, calculation, {}, project}, result);
        },
        messages, leftOut);
}

} // namespace korvent::cli
