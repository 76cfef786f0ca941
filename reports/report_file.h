#pragma once

#include "engine/messages.h"
#include "reports/bmp_reader.h"
#include "reports/report.h"

#include <filesystem>
#include <string>
#include <vector>

// Saving a report to the file the user chose, as plain text or as rich text.
namespace korvent::reports {

enum class ReportFormat { PlainText, RichText };

// The save dialog's filter list, "docs de text (*.txt)|*.txt|format rtf (*.rtf)|*.rtf": index 1
// saves plain text, any other index rich text.
ReportFormat formatForFilterIndex(int filterIndex);

// The bytes of the plain-text file: the report text as it stands (UTF-8, CR LF), no pictures.
std::string plainTextFile(const Report& report);

// A picture of the report that its rich-text file goes without, and why.
struct LeftOutPicture {
    std::filesystem::path file;
    PictureProblem problem = PictureProblem::Missing;

    bool operator==(const LeftOutPicture&) const = default;
};

// The bytes of the rich-text file: the report text with its pictures, read from
// `pictureFolder` and embedded as PNG at their marks. A picture that is missing or cannot be
// used (see readBmpFile) is left out, and added to `leftOut` when given; the text stays whole.
// Never throws but std::bad_alloc.
std::string richTextFile(const Report& report, const std::filesystem::path& pictureFolder,
                         std::vector<LeftOutPicture>* leftOut = nullptr);

// Saves the report under exactly `file` (no extension is added) through files::saveDocument, so
// a failed save leaves an existing file as it was. On failure shows the reason through
// `messages` and returns false. The pictures the rich text goes without are added to `leftOut`
// when given. Never throws.
bool saveReport(const Report& report, const std::filesystem::path& file, ReportFormat format,
                const std::filesystem::path& pictureFolder, Messages& messages,
                std::vector<LeftOutPicture>* leftOut = nullptr);

} // namespace korvent::reports
