#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from outside the program (a design file's values, a batch line's keys, a file name, a
// command-line word) as a message shows it, on a terminal or in a message box: nothing in it
// may move the cursor, colour the terminal, reverse the line or end the message early, and a
// value cannot fill the screen.
namespace korvent {

// Values are cut after this many characters.
inline constexpr std::size_t kShownValueCharacters = 60;
// File names are cut only past the longest path the system accepts (PATH_MAX bytes).
inline constexpr std::size_t kShownNameCharacters = 4096;

// `text` with every control character written out: "\n", "\r", "\t" for line breaks and tabs,
// "\xHH" for the other C0 controls (NUL, ESC, ...), DEL and every byte that is not UTF-8,
// "\u{HHHH}" for the C1 controls and the invisible format characters that change the direction
// or the joining of text (U+200B to U+200F, U+202A to U+202E, U+2060 to U+2069, U+061C, U+FEFF).
// Past `limit` characters it is cut and ends with "…".
std::string shownText(std::string_view text, std::size_t limit = kShownValueCharacters);

// A file name as messages show it: shownText within quotes, cut past kShownNameCharacters.
std::string shownFileName(std::string_view name);

} // namespace korvent
