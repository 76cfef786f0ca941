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

// The module's drawing function, or the reason it is not there.
struct Renderer {
    print::RenderReportPdf render = nullptr;
    std::string problem;
};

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

Renderer loadRenderer() {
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
            return {nullptr, "no se puede cargar el módulo de PDF \"" + candidate.string() +
                                 "\": " + (reason != nullptr ? reason : "causa desconocida")};
        }
        void* symbol = ::dlsym(module, print::kRenderReportPdfSymbol);
        if (symbol == nullptr) {
            return {nullptr,
                    "el módulo de PDF \"" + candidate.string() + "\" no es de esta versión"};
        }
        return {reinterpret_cast<print::RenderReportPdf>(symbol), {}};
    }
    return {nullptr, std::string("falta el módulo de PDF ") + print::kPdfModuleFile +
                         " (se busca en " + quotedList(candidates) + ")"};
}

} // namespace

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

bool savePdfReport(const reports::Report& report, const fs::path& file, const char* calculation,
                   const fs::path& pictureFolder, Messages& messages,
                   std::vector<reports::LeftOutPicture>& leftOut) {
    const Renderer renderer = loadRenderer();
    if (renderer.render == nullptr) {
        messages.show("No se ha podido guardar el informe en \"" + file.string() +
                      "\": " + renderer.problem + ".");
        return false;
    }
    return reports::saveReportContent(
        file,
        [&] {
            print::ReportPdfResult result;
            if (!renderer.render({&report, pictureFolder, calculation, {}}, result)) {
                throw std::runtime_error("the PDF module drew nothing");
            }
            leftOut = std::move(result.leftOut);
            return std::move(result.pdf);
        },
        messages);
}

} // namespace korvent::cli
