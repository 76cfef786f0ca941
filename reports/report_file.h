#pragma once

#include "engine/messages.h"
#include "reports/report.h"

#include <filesystem>
#include <string>

// Saving a report to the file the user chose, as plain text or as rich text.
namespace korvent::reports {

enum class ReportFormat { PlainText, RichText };

// The save dialog's filter list, "docs de text (*.txt)|*.txt|format rtf (*.rtf)|*.rtf": index 1
// saves plain text, any other index rich text.
ReportFormat FormatForFilterIndex(int filterIndex);

// The bytes of the plain-text file: the report text as it stands (UTF-8, CR LF), no pictures.
std::string PlainTextFile(const Report& report);

// The bytes of the rich-text file: the report text with its pictures, read from
// `pictureFolder` and embedded as PNG at their marks. A picture that is missing or cannot be
// read is left out; the text stays whole.
std::string RichTextFile(const Report& report, const std::filesystem::path& pictureFolder);

// Saves the report under exactly `file` (no extension is added). The new content is written to
// a temporary file in the same folder, which then replaces `file`, so a failed save leaves an
// existing file as it was. On failure shows the reason through `messages` and returns false.
bool SaveReport(const Report& report, const std::filesystem::path& file, ReportFormat format,
                const std::filesystem::path& pictureFolder, Messages& messages);

// The message of a save that failed with the system error `error` (an errno value).
std::string SaveFailureMessage(const std::filesystem::path& file, int error);

} // namespace korvent::reports
