#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

// The command line's JSON: nlohmann's ordered object keeps the keys in the order they are
// written.
namespace korvent::cli {

using Json = nlohmann::ordered_json;

// A number as the tool writes it: a non-finite number as null; a whole number as an integer (its
// digits, without ".0"); a single-precision number as its shortest decimal (0.76f is 0.76, not
// the double nearest the single).
Json jsonNumber(double number);
Json jsonNumber(float number);

// Appends `key`: `value` to `object` without the ordered map's search for `key` (a pass over the
// keys already written): for objects whose keys the caller knows to be distinct.
inline void appendNewKey(Json& object, const char* key, Json value) {
    object.get_ref<Json::object_t&>().Json::object_t::Container::emplace_back(key,
                                                                              std::move(value));
}

// The compact text of `value`. Bytes that are not UTF-8 (a typed text is passed on as it
// arrives) become U+FFFD instead of stopping the output.
std::string jsonText(const Json& value);

} // namespace korvent::cli
