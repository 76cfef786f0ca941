#pragma once

#include "engine/messages.h"

// Every message box of the forms goes through the active sink: a real message box in the
// program, a recorder in the tests.
namespace korvent::ui {

// A modal message box with the text, the title (the program's title when empty) and one button.
class MessageBoxMessages final : public Messages {
public:
    void show(std::string_view text, std::string_view title = {}) override;
    // A modal box with the three buttons of `question`, the accepting one the default, Esc the
    // cancelling one.
    Answer ask(const Question& question) override;
};

// The active sink.
Messages& messages();

// Makes `sink` the active sink and returns the one it replaces; nullptr brings back the message
// boxes.
Messages* setMessages(Messages* sink);

// Makes `sink` the active sink for the lifetime of this object.
class ScopedMessages {
public:
    explicit ScopedMessages(Messages& sink) : previous_(setMessages(&sink)) {}
    ~ScopedMessages() { setMessages(previous_); }
    ScopedMessages(const ScopedMessages&) = delete;
    ScopedMessages& operator=(const ScopedMessages&) = delete;

private:
    Messages* previous_;
};

} // namespace korvent::ui
