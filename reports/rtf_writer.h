#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Rich-text (RTF) documents of report texts, written by the program itself.
namespace korvent::reports {

// A PNG picture embedded in the document.
struct RtfPicture {
    std::size_t offset = 0;        // characters of the text before the picture
    std::uint32_t width = 0;       // pixels
    std::uint32_t height = 0;      // pixels
    std::vector<std::uint8_t> png; // the PNG file
};

// Twips per pixel of a picture: pictures are shown at 96 pixels per inch.
inline constexpr std::uint32_t kTwipsPerPixel = 15;

// The RTF document of a UTF-8 report text, in Arial 10 pt with tab stops every
// kReportTabStopPixels (at kTwipsPerPixel) set on its paragraphs and as the default: backslash and
// braces escaped, tabs as \tab, each line break (CR LF, or a lone CR or LF) as \par, every
// character beyond ASCII as \uN? with its UTF-16 code units (N negative above 32767; a malformed
// byte sequence gives U+FFFD), other control characters as \'hh. Each picture is embedded at its
// offset as
// {\pict\pngblip\picwW\pichH\picwgoalW'\pichgoalH' <hex>}; pictures at one offset keep their
// order, and offsets past the end of the text place them at its end.
std::string rtfDocument(std::string_view text, std::vector<RtfPicture> pictures);

} // namespace korvent::reports
