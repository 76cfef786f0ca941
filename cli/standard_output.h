#pragma once

#include <array>
#include <ostream>
#include <streambuf>

// The tool's standard output: written by the block straight to its descriptor, every write
// checked, so that output the system refuses (a full disk, a closed descriptor) is not lost in
// silence.
namespace korvent::cli {

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The errno value of the first write that failed, 0 while none has.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    // Writes what the buffer holds; false, with error_ set, when the system refuses it.
    bool writeBuffer();

    int fd_;
    int error_ = 0;
    std::array<char, 64 * 1024> buffer_{};
};

// Takes every standard descriptor (0, 1, 2) the tool was started without with /dev/null opened
// the other way round (standard input for writing, the outputs for reading), so that no file
// the tool opens later takes its number and reads and writes on it fail as on a closed one.
void holdClosedStandardDescriptors();

// Ends the output of a run that would exit with `code`: flushes `out` and, when any of its
// writes failed, says so on `err` and gives 1 instead.
int finishOutput(std::ostream& out, std::ostream& err, int code);

} // namespace korvent::cli
