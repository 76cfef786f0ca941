#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// The command line's output JSON written straight into a string, compact, in the order of the
// calls: the bytes nlohmann-json's dump(-1) gave for the same values (the batch spent more
// time building and dumping a document than calculating).
namespace korvent::cli {

// A key spelled in the program: printable ASCII other than `"` and `\`, checked when the program
// is compiled, so that it is written as it stands, without looking for bytes to escape.
class JsonKey {
public:
    template <std::size_t Size>
    consteval JsonKey(const char (&name)[Size]) : name_(name, Size - 1) {
        for (const char byte : name_) {
            if (byte < 0x20 || byte > 0x7E || byte == '"' || byte == '\\') {
                throw "una clave escrita en el programa va sin escapes";
            }
        }
    }

    std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

class JsonWriter {
public:
    // Appends to `out`, which holds the whole text once the writer is gone: while it writes,
    // spare bytes stand after the text, so that each value is written without growing the string
    // for it.
    explicit JsonWriter(std::string& out) : out_(out), end_(out.size()) {}
    ~JsonWriter() { out_.resize(end_); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value; the caller keeps the keys of an object distinct.
    void key(JsonKey name);
    // A key that arrives at run time (or a literal that is not plain ASCII), escaped as text()
    // escapes a value.
    template <class Name>
    requires(!std::is_array_v<Name> &&
             std::convertible_to<const Name&, std::string_view>) void key(const Name& name) {
        escapedKey(name);
    }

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
    std::size_t end_;         // the length of the text written; the bytes after it are spare
    bool afterValue_ = false; // a value stands before the next one: write the comma

    // `count` more bytes at the end of the text, to be written through the pointer: one step
    // instead of a call per character.
    char* room(std::size_t count) {
        if (out_.size() - end_ < count) {
            spareAtLeast(count);
        }
        char* at = out_.data() + end_;
        end_ += count;
        return at;
    }
    // At least `count` spare bytes.
    void spareAtLeast(std::size_t count);
    // A bracket, after the comma when `separated` (an opening one) and a value stands before.
    void punctuation(char mark, bool separated);
    void escapedKey(std::string_view name);
    // `value` as a JSON string after the comma it needs, followed by ':' for a key.
    void quoted(std::string_view value, bool isKey);
    // A number, true, false or null as `text` spells it, after the comma it needs.
    void literal(std::string_view text);
};

} // namespace korvent::cli
