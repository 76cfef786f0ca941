#pragma once

#include "calc/load_table.h"
#include "engine/messages.h"
#include "print/calculation_names.h"
#include "print/page_layout.h"
#include "reports/report_file.h"

#include <filesystem>
#include <string>
#include <vector>

class QPagedPaintDevice;

// The four load tables on paper or in a PDF, one page each, as their forms show them: the title,
// the caption with the slab's parameters, the grid with its headings and cell colours, the
// parameter text, the legend, the span sketch and the drawing of the table, and the footer.
namespace korvent::print {

// Prints the four tables of `result` onto `device`, in the order of calc::TableForm, in the page
// layout the device has (a4Layout landscape for a PDF; a printer keeps the paper the user chose).
// The pictures are read from `pictureFolder`; one that is missing or cannot be used is left out
// and added to `leftOut` when given. False when the device refuses to be painted on. Needs a
// QGuiApplication.
bool printLoadTables(const calc::LoadTableResult& result,
                     const std::filesystem::path& pictureFolder, const PageFooter& footer,
                     QPagedPaintDevice& device,
                     std::vector<reports::LeftOutPicture>* leftOut = nullptr);

// The bytes of the tables' PDF: four pages of A4 landscape with margins of 20 mm.
std::string loadTablesPdf(const calc::LoadTableResult& result,
                          const std::filesystem::path& pictureFolder, const PageFooter& footer,
                          std::vector<reports::LeftOutPicture>* leftOut = nullptr);

// Saves the tables' PDF under exactly `file` as the reports are saved: a failed save shows its
// reason through `messages`, leaves an existing file as it was and returns false. Never throws.
bool saveLoadTablesPdf(const calc::LoadTableResult& result, const std::filesystem::path& file,
                       const std::filesystem::path& pictureFolder, const PageFooter& footer,
                       Messages& messages, std::vector<reports::LeftOutPicture>* leftOut = nullptr);

} // namespace korvent::print
