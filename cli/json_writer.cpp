#include "cli/json_writer.h"

#include <cmath>
#include <fast_float/fast_float.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace korvent::cli {
namespace {

// 2^63: every whole double below it converts to a 64-bit integer exactly.
constexpr double kWholeLimit = 9223372036854775808.0;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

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
            if (!isContinuation(byte[i])) {
                return false;
            }
        }
        byte += length;
    }
    return true;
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

void JsonWriter::separate() {
    if (afterValue_) {
        out_ += ',';
    }
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
    afterValue_ = false;
}

void JsonWriter::endObject() {
    out_ += '}';
    afterValue_ = true;
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    afterValue_ = false;
}

void JsonWriter::endArray() {
    out_ += ']';
    afterValue_ = true;
}

void JsonWriter::key(std::string_view name) {
    text(name);
    out_ += ':';
    afterValue_ = false;
}

void JsonWriter::text(std::string_view value) {
    separate();
    afterValue_ = true;
    if (!isUtf8(value)) {
        // Rare: nlohmann-json's own replacement of the bytes that are not UTF-8.
        out_ += nlohmann::json(std::string(value))
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out_ += '"';
    const char* plain = value.data(); // the first byte not yet written
    const char* const end = value.data() + value.size();
    for (const char* at = plain; at != end; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            continue;
        }
        out_.append(plain, at);
        appendEscape(out_, byte);
        plain = at + 1;
    }
    out_.append(plain, end);
    out_ += '"';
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
    separate();
    afterValue_ = true;
    // nlohmann-json's shortest round-trip text (Grisu2, with its own choice of the exponent
    // form), which is what the tool has always written: {fmt}'s differs in the last digit of
    // some numbers and writes fractions above 10^15 without the exponent.
    char buffer[64];
    const char* written = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, static_cast<std::size_t>(written - buffer));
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
    separate();
    afterValue_ = true;
    const fmt::format_int digits(value);
    out_.append(digits.data(), digits.size());
}

void JsonWriter::boolean(bool value) {
    separate();
    afterValue_ = true;
    out_ += value ? "true" : "false";
}

void JsonWriter::null() {
    separate();
    afterValue_ = true;
    out_ += "null";
}

} // namespace korvent::cli
