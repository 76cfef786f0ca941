#include "engine/messages.h"

namespace korvent {

Messages::~Messages() = default;

void RecordedMessages::show(std::string_view text, std::string_view /*title*/) {
    texts_.emplace_back(text);
}

Answer RecordedMessages::ask(const Question& question) {
    texts_.emplace_back(question.text);
    return Answer::Cancel;
}

} // namespace korvent
