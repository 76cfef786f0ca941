/*
 * Turns a page count into the page numbers to draw. Pages are filtered by a printer's chosen
 * range, and copies are repeated here only when the printer cannot make them itself.
 */
#include "print/page_selection.h"

#include <QPrinter>

namespace korvent::print {

std::vector<int> pagesToDraw(const QPagedPaintDevice& device, int pageCount) {
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    const bool ranged = printer != nullptr && printer->printRange() == QPrinter::PageRange &&
                        !printer->pageRanges().isEmpty();
    std::vector<int> range;
    for (int page = 1; page <= pageCount; ++page) {
        // Range entries beyond pageCount never appear, since only 1 to pageCount are tested.
        if (!ranged || printer->pageRanges().contains(page)) {
            range.push_back(page);
        }
    }
    // Example: three copies of pages 1–2 give 1,2,1,2,1,2 when collated and 1,1,1,2,2,2 when not.
    if (printer == nullptr || printer->supportsMultipleCopies() || printer->copyCount() <= 1) {
        return range;
    }
    std::vector<int> pages;
    const int copies = printer->copyCount();
    if (printer->collateCopies()) {
        for (int copy = 0; copy < copies; ++copy) {
            pages.insert(pages.end(), range.begin(), range.end());
        }
    } else {
        for (const int page : range) {
            pages.insert(pages.end(), static_cast<std::size_t>(copies), page);
        }
    }
    return pages;
}

} // namespace korvent::print
