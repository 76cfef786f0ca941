#pragma once

#include "files/ending_signals.h"

#include <filesystem>
#include <string_view>

// A private folder for the pieces of a file being built (the spreadsheet's workbook, the PDF
// module's runtime folder), removed with the files it holds at the end of its scope and, as the
// save's temporary file is, when SIGHUP, SIGINT or SIGTERM end the process meanwhile.
namespace korvent::files {

class ScratchFolder {
public:
    // A new folder "<prefix>XXXXXX" that only this user may enter, in $TMPDIR when set, else in
    // /tmp. When it cannot be made, created() is false and error() holds the errno value.
    explicit ScratchFolder(std::string_view prefix);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    bool created() const { return !path_.empty(); }
    int error() const { return error_; }
    // The folder the scratch folder is made in.
    const std::filesystem::path& parent() const { return parent_; }
    const std::filesystem::path& path() const { return path_; }

private:
    EndingSignalCleanup signals_;
    std::filesystem::path parent_;
    std::filesystem::path path_;
    int error_ = 0;
    bool armed_ = false;
};

} // namespace korvent::files
