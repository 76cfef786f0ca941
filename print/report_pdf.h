#pragma once

#include "engine/messages.h"
#include "print/calculation_names.h"
#include "print/page_layout.h"
#include "reports/report.h"
#include "reports/report_file.h"

#include <filesystem>
#include <string>
#include <vector>

class QPagedPaintDevice;

// A calculation report on paper or in a PDF: the report's lines in order as text, its tab
// columns as the report window sets them, its pictures at their marks, and the footer on every
// page.
namespace korvent::print {

// Prints `report` onto `device` in the page layout the device has (a4Layout for a PDF; a printer
// keeps the paper the user chose). The type is the report window's (DejaVu Sans of 9 points,
// tab stops every reports::kReportTabStopPixels) and is never reduced: a line wider than the page
// wraps at a word, its continuation indented beyond the start of its text. The pictures are read
// from `pictureFolder` (readPrintedPicture: the program's own drawn afresh at 300 pixels an inch)
// and drawn at their marks at their own size (96 pixels an inch), smaller only when the page is
// narrower or lower; a line is never split across pages, nor a picture. A picture that is missing
// or cannot be used is left out and added to `leftOut` when given. False when the device refuses
// to be painted on. Needs a QGuiApplication.
bool printReport(const reports::Report& report, const std::filesystem::path& pictureFolder,
                 const PageFooter& footer, QPagedPaintDevice& device,
                 std::vector<reports::LeftOutPicture>* leftOut = nullptr);

// The bytes of the report's PDF: A4 portrait with margins of 20 mm, printed by printReport.
std::string reportPdf(const reports::Report& report, const std::filesystem::path& pictureFolder,
                      const PageFooter& footer,
                      std::vector<reports::LeftOutPicture>* leftOut = nullptr);

// Saves the report's PDF under exactly `file` as the other formats are saved
// (files::saveDocument): a failed save shows its reason through `messages`, leaves an
// existing file as it was and returns false. Never throws.
bool saveReportPdf(const reports::Report& report, const std::filesystem::path& file,
                   const std::filesystem::path& pictureFolder, const PageFooter& footer,
                   Messages& messages, std::vector<reports::LeftOutPicture>* leftOut = nullptr);

} // namespace korvent::print
