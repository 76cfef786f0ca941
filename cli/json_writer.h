#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The command line's output JSON written straight into a string, compact, in the order of the
// calls: the bytes nlohmann-json's dump(-1) gave for the same values (the batch spent more
// time building and dumping a document than calculating).
namespace korvent::cli {

class JsonWriter {
public:
    // Appends to `out`.
    explicit JsonWriter(std::string& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value; the caller keeps the keys of an object distinct.
    void key(std::string_view name);

    // A string, escaped as nlohmann-json dumps it: `"`, `\`, \b \t \n \f \r and the other
    // control characters as \u00XX (lowercase hex); the rest stays UTF-8. Bytes that are not
    // UTF-8 (a typed text is passed on as it arrives) become U+FFFD instead of stopping the
    // output.
    void text(std::string_view value);
    void texts(std::span<const std::string> values); // an array of strings
    // A number: a non-finite one as null; a whole number below 2^63 as an integer (its digits,
    // without ".0"); any other as the shortest decimal that reads back as it (-0 as "-0.0").
    void number(double value);
    // A single-precision number as its shortest decimal (0.76f is 0.76, not the double nearest
    // the single).
    void number(float value);
    void whole(std::int64_t value);
    void boolean(bool value);
    void null();

private:
    std::string& out_;
    bool afterValue_ = false; // a value stands before the next one: write the comma

    // `count` more bytes at the end of the output, to be written through the pointer: one step
    // instead of a call per character.
    char* room(std::size_t count);
    // A bracket, after the comma when `separated` (an opening one) and a value stands before.
    void punctuation(char mark, bool separated);
    // `value` as a JSON string after the comma it needs, followed by ':' for a key.
    void quoted(std::string_view value, bool isKey);
    // A number, true, false or null as `text` spells it, after the comma it needs.
    void literal(std::string_view text);
};

} // namespace korvent::cli
