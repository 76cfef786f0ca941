#include "cli/pdf_report.h"

#include "print/pdf_module.h"

#include <algorithm>
#include <cctype>
#include <dlfcn.h>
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
                paths[i].string() + "\"";
    }
    return list;
}

} // namespace

void* pdfModuleFunction(const char* symbol, std::string& problem) {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    const std::vector<fs::path> candidates = pdfModuleCandidates(executable);
    for (const fs::path& candidate : candidates) {
        if (!fs::exists(candidate, error)) {
            continue;
        }
        void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* reason = ::dlerror();
            problem = "no se puede cargar el módulo de PDF \"" + candidate.string() +
                      "\": " + (reason != nullptr ? reason : "causa desconocida");
            return nullptr;
        }
        void* function = ::dlsym(module, symbol);
        if (function == nullptr) {
            problem = "el módulo de PDF \"" + candidate.string() + "\" no es de esta versión";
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
        messages.show("No se ha podido guardar el informe en \"" + file.string() +
                      "\": " + problem + ".");
        return false;
    }
    return reports::saveReportContent(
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
