#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A small JSON writer for the command line's output: keys in the order written, numbers in their
// shortest form that reads back to the same value, non-finite numbers as null.
namespace korvent::cli {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(double number);
    JsonWriter& value(float number);
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(std::int32_t number) { return value(std::int64_t{number}); }
    JsonWriter& value(std::int16_t number) { return value(std::int64_t{number}); }
    JsonWriter& value(bool flag);
    JsonWriter& null();

    const std::string& text() const { return text_; }

private:
    void separate();
    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

} // namespace korvent::cli
