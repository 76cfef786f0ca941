#pragma once

#include <optional>
#include <string>
#include <string_view>

// Key filters of the numeric text boxes: digits, backspace, tab, comma and full stop pass, every
// other key is dropped. Most forms turn a comma into a full stop (their numbers are read with the
// point); the maximum-load form turns a full stop into a comma (it reads with the comma).
namespace korvent {

enum class DecimalKey { ToPoint, ToComma };

inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;

// The character the box receives for a typed key, or nothing when the key is dropped.
std::optional<char> filterNumericKey(char key, DecimalKey mode, bool allowMinus = false);

// Pasted or scripted text passed through the same filter, key by key.
std::string filterNumericText(std::string_view text, DecimalKey mode, bool allowMinus = false);

// The characters of `text` that filterNumericText drops, each once in the order they first
// appear; the bytes of one UTF-8 character stay together. Empty when the filter keeps them all.
std::string droppedCharacters(std::string_view text, bool allowMinus = false);

} // namespace korvent
