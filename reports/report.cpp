/*
 * Counts and locates characters in UTF-8 text by treating each byte that is not a continuation
 * byte (10xxxxxx) as the start of one character, so stray continuation bytes are never counted.
 */
#include "reports/report.h"

namespace korvent::reports {
namespace {

// A byte that continues a UTF-8 sequence rather than starting a character.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        if (!continuesCharacter(byte)) {
            ++count;
        }
    }
    return count;
}

std::size_t byteOffset(std::string_view text, std::size_t offset) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!continuesCharacter(text[i])) {
            // In "añb" (bytes a, C3 B1, b), offset 2 stops at byte 3, the b, while offset 3 falls
            // through to 4.
            if (characters == offset) {
                return i;
            }
            ++characters;
        }
    }
    return text.size();
}

} // namespace korvent::reports
