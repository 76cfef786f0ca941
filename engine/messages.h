#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every message of the program goes through this interface: the forms show a message box with
// one OK button, the tests and the command line record the text.
namespace korvent {

inline constexpr std::string_view kProgramTitle = "VALDORA KORVENT";

// The buttons of a question, as the user reads them, and which of them was pressed.
struct Question {
    std::string_view text;
    std::string_view accept;  // goes on after doing what the question offers ("Guardar")
    std::string_view decline; // goes on without it ("No guardar")
    std::string_view cancel;  // leaves everything as it was ("Cancelar"); also Esc
};
enum class Answer { Accept, Decline, Cancel };

class Messages {
public:
    virtual ~Messages();
    // Shows `text`; an empty title means the program's title.
    virtual void show(std::string_view text, std::string_view title = {}) = 0;
    // Asks `question` under the program's title and returns the button pressed.
    virtual Answer ask(const Question& question) = 0;
};

// Keeps the texts in the order they were shown. A question is kept as its text and cancelled:
// what cannot ask a user goes on with nothing given up.
class RecordedMessages final : public Messages {
public:
    void show(std::string_view text, std::string_view title = {}) override;
    Answer ask(const Question& question) override;
    const std::vector<std::string>& texts() const { return texts_; }

private:
    std::vector<std::string> texts_;
};

} // namespace korvent
