#include "engine/key_filter.h"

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

} // namespace korvent
