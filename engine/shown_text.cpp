#include "engine/shown_text.h"

#include <cstdint>

namespace korvent {
namespace {

constexpr std::string_view kEllipsis = "…";

void appendHex(std::string& out, std::uint32_t value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kDigits[(value >> shift) & 0xFu];
    }
}

// The length of the UTF-8 sequence at the start of `text` and its code point; 0 when the bytes
// there are no well-formed sequence (overlong forms, surrogates and values past U+10FFFF too).
std::size_t utf8Sequence(std::string_view text, std::uint32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Characters that change how the text around them is shown without being seen themselves.
bool isInvisibleFormat(std::uint32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

} // namespace

std::string shownText(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == limit) {
            out += kEllipsis;
            break;
        }
        std::uint32_t c = 0;
        const std::size_t length = utf8Sequence(text, c);
        if (length == 0) {
            out += "\\x";
            appendHex(out, static_cast<std::uint8_t>(text.front()), 2);
            text.remove_prefix(1);
        } else {
            if (c == '\n') {
                out += "\\n";
            } else if (c == '\r') {
                out += "\\r";
            } else if (c == '\t') {
                out += "\\t";
            } else if (c < 0x20 || c == 0x7F) {
                out += "\\x";
                appendHex(out, c, 2);
            } else if (isInvisibleFormat(c)) {
                out += "\\u{";
                appendHex(out, c, 4);
                out += '}';
            } else {
                out += text.substr(0, length);
            }
            text.remove_prefix(length);
        }
        ++characters;
    }
    return out;
}

std::string shownFileName(std::string_view name) {
    return "\"" + shownText(name, kShownNameCharacters) + "\"";
}

} // namespace korvent
