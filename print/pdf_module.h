#pragma once

#include "calc/load_table.h"
#include "reports/report.h"
#include "reports/report_file.h"

#include <filesystem>
#include <string>
#include <vector>

// The PDF module korvent-pdf.so: the Qt drawing of the printable documents for korvent-cli,
// which loads it only when a PDF is asked for, so that a run without one loads no Qt. The module
// starts its own QGuiApplication on Qt's offscreen platform (no display needed) on first use.
// This header names what the tool and the module share and holds no Qt.
namespace korvent::print {

// The module's file name: beside korvent-cli in the build tree, in ../lib/korvent/ from the
// folder of an installed korvent-cli.
inline constexpr const char* kPdfModuleFile = "korvent-pdf.so";

struct ReportPdfRequest {
    const reports::Report* report = nullptr;
    std::filesystem::path pictureFolder;
    std::string calculation;  // for the footer, e.g. "CASO PARTICULAR"
    std::string date;         // for the footer; empty for today
    std::string project = {}; // for the footer: the project's name and author; empty when none
};

struct ReportPdfResult {
    std::string pdf; // the bytes of the PDF; empty when it could not be drawn
    std::vector<reports::LeftOutPicture> leftOut;
};

// The module's function that draws a report's PDF (report_pdf.h's reportPdf); false when it could
// not. Never throws.
using RenderReportPdf = bool (*)(const ReportPdfRequest& request, ReportPdfResult& result) noexcept;
inline constexpr const char* kRenderReportPdfSymbol = "korventRenderReportPdf";

struct LoadTablesPdfRequest {
    const calc::LoadTableResult* table = nullptr;
    std::filesystem::path pictureFolder;
    std::string date;         // for the footer; empty for today
    std::string project = {}; // for the footer: the project's name and author; empty when none
};

// The module's function that draws the four load tables' PDF (load_table_pdf.h's
// loadTablesPdf); false when it could not. Never throws.
using RenderLoadTablesPdf = bool (*)(const LoadTablesPdfRequest& request,
                                     ReportPdfResult& result) noexcept;
inline constexpr const char* kRenderLoadTablesPdfSymbol = "korventRenderLoadTablesPdf";

} // namespace korvent::print
