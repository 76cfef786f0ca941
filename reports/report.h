#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A calculation report as a value: its text and the pictures placed in it. Every report writer
// builds one afresh from the design state; saving it is a separate step (report_file.h).
namespace korvent::reports {

// One picture file of the picture folder, placed in the report text.
struct PictureMark {
    std::size_t offset = 0; // characters of the text before the picture (CR and LF one each)
    std::string fileName;   // name in the picture folder, e.g. "i1.bmp"

    bool operator==(const PictureMark&) const = default;
};

// Distance between the tab stops of a report, in pixels at 96 per inch. The report window sets it
// on its text box and a saved rich-text report sets the same stops in twips, so that a word
// processor lays the tab-separated columns out as the window does.
inline constexpr int kReportTabStopPixels = 80;

struct Report {
    std::string text;                  // UTF-8; lines end with CR LF, columns are tab-separated
    std::vector<PictureMark> pictures; // in the order they are placed

    bool operator==(const Report&) const = default;
};

// Number of characters (Unicode code points) of the UTF-8 `text`.
std::size_t characterCount(std::string_view text);

// Byte position in the UTF-8 `text` of the character at `offset`; the size of the text when the
// offset reaches or passes its end.
std::size_t byteOffset(std::string_view text, std::size_t offset);

} // namespace korvent::reports
