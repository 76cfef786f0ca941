#include "reports/rtf_writer.h"

#include "reports/report.h"

#include <algorithm>

namespace korvent::reports {
namespace {

// Explicit tab stops of the paragraphs: as far as the text of the page is wide (ten inches); the
// default distance continues them beyond.
constexpr int kExplicitTabStops = 12;

// Western code page, Spanish as the default language, an A4 page on its side with margins of
// 0.75 inch (a text width of ten inches, about what the report window shows, so that the lines
// with their columns are not wrapped), Arial 10 pt, tab stops every kReportTabStopPixels both as
// the document's default and on its paragraphs (a word processor may lay the default stops out
// differently, explicit ones it keeps).
std::string documentStart() {
    const int tab = kReportTabStopPixels * static_cast<int>(kTwipsPerPixel);
    std::string start =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082\\deftab" + std::to_string(tab) +
        "\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
        "\\paperw16838\\paperh11906\\margl1080\\margr1080\\margt1080\\margb1080\\landscape"
        "\\viewkind4\\pard\\plain";
    for (int stop = 1; stop <= kExplicitTabStops; ++stop) {
        start += "\\tx" + std::to_string(stop * tab);
    }
    return start + "\\f0\\fs20 ";
}

constexpr char32_t kReplacement = 0xFFFD;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

// The code point of one UTF-8 character (a lead byte and its continuation bytes); U+FFFD for a
// malformed, overlong or surrogate sequence.
char32_t decode(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80u) {
        return lead;
    } else if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
        value = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        value = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        value = lead & 0x07u;
        least = 0x10000;
    }
    if (length == 0 || character.size() != length) {
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        value = value << 6 | (static_cast<unsigned char>(character[i]) & 0x3Fu);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    return value;
}

// \uN? for one UTF-16 code unit: N is the unit as a signed 16-bit number.
void appendUnicodeUnit(std::string& out, char32_t unit) {
    const long n = unit > 32767 ? static_cast<long>(unit) - 65536 : static_cast<long>(unit);
    out += "\\u" + std::to_string(n) + "?";
}

void appendHexByte(std::string& out, unsigned byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0Fu];
}

void appendCharacter(std::string& out, char32_t c) {
    switch (c) {
    case '\\':
        out += "\\\\";
        return;
    case '{':
        out += "\\{";
        return;
    case '}':
        out += "\\}";
        return;
    case '\t':
        out += "\\tab ";
        return;
    case '\r':
    case '\n':
        out += "\\par\r\n";
        return;
    default:
        break;
    }
    if (c < 0x20 || c == 0x7F) {
        out += "\\'";
        appendHexByte(out, static_cast<unsigned>(c));
    } else if (c < 0x7F) {
        out += static_cast<char>(c);
    } else if (c <= 0xFFFF) {
        appendUnicodeUnit(out, c);
    } else {
        const char32_t v = c - 0x10000;
        appendUnicodeUnit(out, 0xD800 + (v >> 10));
        appendUnicodeUnit(out, 0xDC00 + (v & 0x3FFu));
    }
}

void appendPicture(std::string& out, const RtfPicture& picture) {
    out += "{\\pict\\pngblip\\picw" + std::to_string(picture.width) + "\\pich" +
           std::to_string(picture.height) + "\\picwgoal" +
           std::to_string(picture.width * kTwipsPerPixel) + "\\pichgoal" +
           std::to_string(picture.height * kTwipsPerPixel) + "\r\n";
    constexpr std::size_t kBytesPerLine = 64;
    for (std::size_t i = 0; i < picture.png.size(); ++i) {
        appendHexByte(out, picture.png[i]);
        if ((i + 1) % kBytesPerLine == 0) {
            out += "\r\n";
        }
    }
    out += "}";
}

} // namespace

std::string rtfDocument(std::string_view text, std::vector<RtfPicture> pictures) {
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const RtfPicture& a, const RtfPicture& b) { return a.offset < b.offset; });
    std::string out = documentStart();
    auto next = pictures.cbegin();
    std::size_t offset = 0; // characters written so far
    std::size_t i = 0;
    while (i < text.size()) {
        for (; next != pictures.cend() && next->offset <= offset; ++next) {
            appendPicture(out, *next);
        }
        if (text.compare(i, 2, "\r\n") == 0) {
            out += "\\par\r\n";
            i += 2;
            offset += 2;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && continuesCharacter(text[end])) {
            ++end;
        }
        appendCharacter(out, decode(text.substr(i, end - i)));
        i = end;
        ++offset;
    }
    for (; next != pictures.cend(); ++next) {
        appendPicture(out, *next);
    }
    out += "}";
    return out;
}

} // namespace korvent::reports
