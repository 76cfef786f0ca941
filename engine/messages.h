#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every message of the program goes through this interface: the forms show a message box with
// one OK button, the tests and the command line record the text.
namespace korvent {

inline constexpr std::string_view kProgramTitle = "VALDORA KORVENT";

class Messages {
public:
    virtual ~Messages();
    // Shows `text`; an empty title means the program's title.
    virtual void show(std::string_view text, std::string_view title = {}) = 0;
};

// Keeps the texts in the order they were shown.
class RecordedMessages final : public Messages {
public:
    void show(std::string_view text, std::string_view title = {}) override;
    const std::vector<std::string>& texts() const { return texts_; }

private:
    std::vector<std::string> texts_;
};

} // namespace korvent
