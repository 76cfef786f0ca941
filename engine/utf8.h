#pragma once

// The one fact of UTF-8 that the readers and writers of texts share.
namespace korvent {

// Whether `byte` continues a character begun by an earlier lead byte (10xxxxxx).
constexpr bool isUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace korvent
