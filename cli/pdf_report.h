#pragma once

#include "engine/messages.h"
#include "print/pdf_module.h"
#include "reports/report.h"
#include "reports/report_file.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The PDF of a report from korvent-cli. The drawing needs Qt, which a run that asks for no PDF
// must not load: it lives in the module korvent-pdf.so (print/pdf_module.h), which the tool loads
// only here, from beside its own executable or, for an installed tool, from ../lib/korvent/.
// Never from the environment or the current folder: when the executable's folder cannot be
// known (/proc not mounted) no module is loaded. A module file is checked before the loader
// maps it (module_file.h).
namespace korvent::cli {

// Whether `file` names a PDF: its extension is ".pdf" in any case.
bool isPdfName(const std::filesystem::path& file);

// Where the module is looked for, in order, for the executable `executable`.
std::vector<std::filesystem::path> pdfModuleCandidates(const std::filesystem::path& executable);

// The function `symbol` of the module, loaded on first use; nullptr, with the reason in
// `problem`, when the module is missing, cannot be loaded or lacks the function.
void* pdfModuleFunction(const char* symbol, std::string& problem);

// Saves under exactly `file` the PDF that `draw` gets from the module's function `symbol` (its
// address and the result to fill; false when it drew nothing), as the report window saves a
// report (files::saveDocument). The pictures it goes without are added to `leftOut`. A
// missing module or a failed save shows its reason through `messages`, leaves an existing file
// as it was and returns false.
bool savePdfFromModule(const std::filesystem::path& file, const char* symbol,
                       const std::function<bool(void*, print::ReportPdfResult&)>& draw,
                       Messages& messages, std::vector<reports::LeftOutPicture>& leftOut);

// Saves the PDF of `report` under exactly `file` as the report window saves it
// (files::saveDocument), with `calculation` and `project` (the project's name and author,
// or empty) in the footer of its pages and the pictures
// of `pictureFolder`; those it goes without are added to `leftOut`. A missing module or a
// failed save shows its reason through `messages`, leaves an existing file as it was and returns
// false.
bool savePdfReport(const reports::Report& report, const std::filesystem::path& file,
                   const char* calculation, const std::string& project,
                   const std::filesystem::path& pictureFolder, Messages& messages,
                   std::vector<reports::LeftOutPicture>& leftOut);

} // namespace korvent::cli
