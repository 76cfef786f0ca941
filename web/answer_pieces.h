#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Where korvent_core_api.js cuts an answer of lote into the pieces it decodes one by one. Node's
// TextDecoder copies ASCII in blocks until the first character beyond it and then goes a byte at
// a time to the end of what it is given (16 KB decode in 1.6 µs with an accent at the end, in
// 17 µs with one at the start): an answer cut after each cluster of such characters (the accents
// of a line's captions and messages) is decoded almost all in blocks.
namespace korvent::web {

// Bytes of ASCII after a character beyond it that make a new piece begin: below this, one more
// call of the decoder costs more than going through them a character at a time.
inline constexpr std::size_t kAsciiRunBetweenPieces = 512;

// The end of every piece of the UTF-8 `text`, in bytes from its start, the last one its size:
// after a character beyond ASCII followed by kAsciiRunBetweenPieces or more bytes of ASCII.
// Every end stands between two characters.
std::vector<std::uint32_t> pieceEnds(std::string_view text);

} // namespace korvent::web
