#include "web/answer_pieces.h"

#include "engine/utf8.h"

#include <cstring>

namespace korvent::web {
namespace {

// The first byte from `at` on that is not ASCII, or the size of `text` when there is none:
// eight bytes a step while they are all ASCII.
std::size_t nextWideByte(std::string_view text, std::size_t at) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
    }
    return at;
}

} // namespace

std::vector<std::uint32_t> pieceEnds(std::string_view text) {
    std::vector<std::uint32_t> ends;
    bool wide = false;       // the piece being cut holds a character beyond ASCII
    std::size_t wideEnd = 0; // the end of its last one
    for (std::size_t at = 0;;) {
        const std::size_t next = nextWideByte(text, at);
        if (wide && next - wideEnd >= kAsciiRunBetweenPieces) {
            ends.push_back(static_cast<std::uint32_t>(wideEnd));
            wide = false;
        }
        if (next == text.size()) {
            break;
        }
        at = next + 1;
        while (at < text.size() && isUtf8Continuation(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        wide = true;
        wideEnd = at;
    }
    if (ends.empty() || ends.back() != text.size()) {
        ends.push_back(static_cast<std::uint32_t>(text.size()));
    }
    return ends;
}

} // namespace korvent::web
