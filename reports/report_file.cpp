/*
 * Turns a report into file bytes and saves them. Plain text is the report text unchanged. Rich
 * text reads each marked picture from the picture folder, encodes it as PNG and hands text and
 * pictures to rtfDocument. saveReport builds the bytes inside the callback it passes to
 * files::saveDocument.
 */
#include "reports/report_file.h"

#include "files/document_save.h"
#include "reports/png_encoder.h"
#include "reports/rtf_writer.h"

#include <new>
#include <optional>

namespace korvent::reports {
namespace {

// Either returns the picture ready for the RTF writer or records the file and its problem in
// leftOut, when given, and returns nothing.
std::optional<RtfPicture> pngPicture(const std::filesystem::path& file, std::size_t offset,
                                     std::vector<LeftOutPicture>* leftOut) {
    PictureRead read = readBmpFile(file);
    if (read.image) {
        try {
            return RtfPicture{offset, read.image->width, read.image->height,
                              EncodePng(*read.image)};
        } catch (const std::bad_alloc&) {
            // Caught here so that a picture too large to encode drops only itself.
            read.problem = PictureProblem::TooLarge;
        }
    }
    if (leftOut != nullptr) {
        leftOut->push_back({file, read.problem});
    }
    return std::nullopt;
}

} // namespace

ReportFormat formatForFilterIndex(int filterIndex) {
    return filterIndex == 1 ? ReportFormat::PlainText : ReportFormat::RichText;
}

std::string plainTextFile(const Report& report) {
    return report.text;
}

std::string richTextFile(const Report& report, const std::filesystem::path& pictureFolder,
                         std::vector<LeftOutPicture>* leftOut) {
    std::vector<RtfPicture> pictures;
    for (const PictureMark& mark : report.pictures) {
        // A left-out picture contributes nothing, so the text and the other pictures keep their
        // offsets.
        if (auto picture = pngPicture(pictureFolder / mark.fileName, mark.offset, leftOut)) {
            pictures.push_back(std::move(*picture));
        }
    }
    return rtfDocument(report.text, std::move(pictures));
}

bool saveReport(const Report& report, const std::filesystem::path& file, ReportFormat format,
                const std::filesystem::path& pictureFolder, Messages& messages,
                std::vector<LeftOutPicture>* leftOut) {
    return files::saveDocument(
        file,
        [&] {
            return format == ReportFormat::PlainText ? plainTextFile(report)
                                                     : richTextFile(report, pictureFolder, leftOut);
        },
        messages);
}

} // namespace korvent::reports
