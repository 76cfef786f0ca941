#include "cli/json_writer.h"

#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fast_float/fast_float.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace korvent::cli {
namespace {

// 2^63: every whole double below it converts to a 64-bit integer exactly.
constexpr double kWholeLimit = 9223372036854775808.0;

// Whether a byte goes into a JSON string as it is, whatever follows: printable ASCII other than
// the quotation mark and the backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0x20; byte < 0x80; ++byte) {
        plain[byte] = byte != '"' && byte != '\\';
    }
    return plain;
}();

// Whether `text` is well-formed UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF):
// the same bytes nlohmann-json's decoder accepts.
bool isUtf8(std::string_view text) {
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = byte + text.size();
    while (byte < end) {
        const unsigned char lead = *byte;
        if (lead < 0x80) {
            ++byte;
            continue;
        }
        // The sequence's length and the range of its second byte, which excludes the overlong
        // forms, the surrogates and the code points above U+10FFFF.
        std::ptrdiff_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (end - byte < length || byte[1] < low || byte[1] > high) {
            return false;
        }
        for (std::ptrdiff_t i = 2; i < length; ++i) {
            if (!isUtf8Continuation(byte[i])) {
                return false;
            }
        }
        byte += length;
    }
    return true;
}

// Whether `text` goes into a JSON string byte for byte: well-formed UTF-8 without a control
// character, a quotation mark or a backslash.
bool isUnescapedUtf8(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char byte) {
                           return static_cast<unsigned char>(byte) >= 0x80 ||
                                  kPlainBytes[static_cast<unsigned char>(byte)];
                       }) &&
           isUtf8(text);
}

// The escape of a byte below 0x20, a quotation mark or a backslash.
void appendEscape(std::string& out, unsigned char byte) {
    switch (byte) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        constexpr const char* kHex = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
        out.append(escape, sizeof escape);
    }
}

} // namespace

void JsonWriter::spareAtLeast(std::size_t count) {
    // A kibibyte at a time: a design's line is a few of them, and the spare bytes are zeroed.
    constexpr std::size_t kSpareBytes = 1024;
    out_.resize(end_ + std::max(count, kSpareBytes));
}

void JsonWriter::punctuation(char mark, bool separated) {
    const bool comma = separated && afterValue_;
    char* at = room(comma ? 2 : 1);
    if (comma) {
        *at++ = ',';
    }
    *at = mark;
}

void JsonWriter::beginObject() {
    punctuation('{', true);
    afterValue_ = false;
}

void JsonWriter::endObject() {
    punctuation('}', false);
    afterValue_ = true;
}

void JsonWriter::beginArray() {
    punctuation('[', true);
    afterValue_ = false;
}

void JsonWriter::endArray() {
    punctuation(']', false);
    afterValue_ = true;
}

void JsonWriter::key(JsonKey name) {
    const std::string_view text = name.name();
    const bool comma = afterValue_;
    char* at = room(text.size() + (comma ? 4 : 3));
    if (comma) {
        *at++ = ',';
    }
    *at++ = '"';
    std::memcpy(at, text.data(), text.size());
    at += text.size();
    *at++ = '"';
    *at = ':';
    afterValue_ = false;
}

void JsonWriter::escapedKey(std::string_view name) {
    quoted(name, true);
    afterValue_ = false;
}

void JsonWriter::text(std::string_view value) {
    quoted(value, false);
    afterValue_ = true;
}

void JsonWriter::quoted(std::string_view value, bool isKey) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
    std::size_t plain = 0; // the bytes up to here are printable ASCII, written as they are
    while (plain < value.size() && kPlainBytes[bytes[plain]]) {
        ++plain;
    }
    const bool comma = afterValue_;
    if (plain == value.size() || isUnescapedUtf8(value.substr(plain))) {
        // Most texts, those with accents too: the comma, the quoted bytes and the colon of a key
        // in one step.
        char* at = room(value.size() + (comma ? 3 : 2) + (isKey ? 1 : 0));
        if (comma) {
            *at++ = ',';
        }
        *at++ = '"';
        std::memcpy(at, value.data(), value.size());
        at += value.size();
        *at++ = '"';
        if (isKey) {
            *at = ':';
        }
        return;
    }
    // Rare: a text to escape, or not UTF-8, is appended to the text itself, without the spare
    // bytes.
    out_.resize(end_);
    if (comma) {
        out_ += ',';
    }
    if (!isUtf8(value.substr(plain))) {
        // Rare: nlohmann-json's own replacement of the bytes that are not UTF-8.
        out_ += nlohmann::json(std::string(value))
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } else {
        out_ += '"';
        std::size_t from = 0; // the first byte not yet written
        for (std::size_t at = plain; at < value.size(); ++at) {
            if (bytes[at] >= 0x20 && bytes[at] != '"' && bytes[at] != '\\') {
                continue;
            }
            out_.append(value.data() + from, at - from);
            appendEscape(out_, bytes[at]);
            from = at + 1;
        }
        out_.append(value.data() + from, value.size() - from);
        out_ += '"';
    }
    if (isKey) {
        out_ += ':';
    }
    end_ = out_.size();
}

void JsonWriter::literal(std::string_view text) {
    const bool comma = afterValue_;
    char* at = room(text.size() + (comma ? 1 : 0));
    if (comma) {
        *at++ = ',';
    }
    std::memcpy(at, text.data(), text.size());
    afterValue_ = true;
}

void JsonWriter::texts(std::span<const std::string> values) {
    beginArray();
    for (const std::string& value : values) {
        text(value);
    }
    endArray();
}

void JsonWriter::number(double value) {
    if (!std::isfinite(value)) {
        null();
        return;
    }
    const bool negativeZero = value == 0.0 && std::signbit(value);
    if (value == std::trunc(value) && std::fabs(value) < kWholeLimit && !negativeZero) {
        whole(static_cast<std::int64_t>(value));
        return;
    }
    // nlohmann-json's shortest round-trip text (Grisu2, with its own choice of the exponent
    // form), which is what the tool has always written: {fmt}'s differs in the last digit of
    // some numbers and writes fractions above 10^15 without the exponent.
    char buffer[64];
    const char* written = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    literal({buffer, static_cast<std::size_t>(written - buffer)});
}

void JsonWriter::number(float value) {
    if (!std::isfinite(value)) {
        null();
        return;
    }
    // The shortest text that reads back as the single ({fmt}), read as a double (fast_float).
    char buffer[32];
    const auto written = fmt::format_to_n(buffer, sizeof buffer, "{}", value);
    double shortest = 0.0;
    fast_float::from_chars(buffer, written.out, shortest);
    number(shortest);
}

void JsonWriter::whole(std::int64_t value) {
    const fmt::format_int digits(value);
    literal({digits.data(), digits.size()});
}

void JsonWriter::boolean(bool value) {
    literal(value ? "true" : "false");
}

void JsonWriter::null() {
    literal("null");
}

} // namespace korvent::cli
