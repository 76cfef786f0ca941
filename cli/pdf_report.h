#pragma once

#include "engine/messages.h"
#include "reports/report.h"
#include "reports/report_file.h"

#include <filesystem>
#include <vector>

// The PDF of a report from korvent-cli. The drawing needs Qt, which a run that asks for no PDF
// must not load: it lives in the module korvent-pdf.so (print/pdf_module.h), which the tool loads
// only here, from beside its own executable or, for an installed tool, from ../lib/korvent/.
// Never from the environment or the current folder.
namespace korvent::cli {

// Whether `file` names a PDF: its extension is ".pdf" in any case.
bool isPdfName(const std::filesystem::path& file);

// Where the module is looked for, in order, for the executable `executable`.
std::vector<std::filesystem::path> pdfModuleCandidates(const std::filesystem::path& executable);

// Saves the PDF of `report` under exactly `file` as the report window saves it
// (reports::saveReportContent), with `calculation` in the footer of its pages and the pictures
// of `pictureFolder`; those it goes without are added to `leftOut`. A missing module or a
// failed save shows its reason through `messages`, leaves an existing file as it was and returns
// false.
bool savePdfReport(const reports::Report& report, const std::filesystem::path& file,
                   const char* calculation, const std::filesystem::path& pictureFolder,
                   Messages& messages, std::vector<reports::LeftOutPicture>& leftOut);

} // namespace korvent::cli
