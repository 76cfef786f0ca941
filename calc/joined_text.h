#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvent::calc {

// The pieces of a caption joined into one text, sized once instead of growing piece by piece.
inline std::string joinedText(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (const std::string_view piece : pieces) {
        size += piece.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

} // namespace korvent::calc
