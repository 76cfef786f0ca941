#include "engine/key_filter.h"

#include "engine/utf8.h"

namespace korvent {

std::optional<char> filterNumericKey(char key, DecimalKey mode, bool allowMinus) {
    if ((key >= '0' && key <= '9') || key == kBackspace || key == kTab) {
        return key;
    }
    if (key == ',' || key == '.') {
        return mode == DecimalKey::ToPoint ? '.' : ',';
    }
    if (key == '-' && allowMinus) {
        return key;
    }
    return std::nullopt;
}

std::string filterNumericText(std::string_view text, DecimalKey mode, bool allowMinus) {
    std::string kept;
    for (const char key : text) {
        if (key == kBackspace || key == kTab) {
            continue; // control keys edit the box; in pasted text they are not characters
        }
        if (const auto passed = filterNumericKey(key, mode, allowMinus)) {
            kept += *passed;
        }
    }
    return kept;
}

std::string droppedCharacters(std::string_view text, bool allowMinus) {
    std::string dropped;
    while (!text.empty()) {
        // A lead byte with the continuation bytes after it is one character.
        std::size_t length = 1;
        if (static_cast<unsigned char>(text.front()) >= 0xC0) {
            while (length < text.size() && length < 4 &&
                   isUtf8Continuation(static_cast<unsigned char>(text[length]))) {
                ++length;
            }
        }
        const std::string_view character = text.substr(0, length);
        text.remove_prefix(length);
        const bool kept = length == 1 && character.front() != kBackspace &&
                          character.front() != kTab &&
                          filterNumericKey(character.front(), DecimalKey::ToPoint, allowMinus);
        if (!kept && dropped.find(character) == std::string::npos) {
            dropped += character;
        }
    }
    return dropped;
}

} // namespace korvent
