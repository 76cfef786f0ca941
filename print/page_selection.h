#pragma once

#include <vector>

class QPagedPaintDevice;

// Which pages of a document are drawn on a device.
namespace korvent::print {

// The pages (numbered from 1) of a document of `pageCount` pages to draw on `device`, in order:
// every page, or, on a printer whose dialog chose a page range, the pages of that range that the
// document has. A printer that cannot make copies itself gets each copy drawn here (the whole
// range again when the copies are collated, else each page as often); one that can makes them
// from the pages drawn once.
std::vector<int> pagesToDraw(const QPagedPaintDevice& device, int pageCount);

} // namespace korvent::print
