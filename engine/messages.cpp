#include "engine/messages.h"

namespace korvent {

Messages::~Messages() = default;

void RecordedMessages::show(std::string_view text, std::string_view /*title*/) {
    texts_.emplace_back(text);
}

} // namespace korvent
