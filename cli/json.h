#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The command line's JSON: nlohmann's ordered object keeps the keys in the order they are
// written.
namespace korvent::cli {

using Json = nlohmann::ordered_json;

// A number as the tool writes it: a non-finite number as null; a whole number as an integer (its
// digits, without ".0"); a single-precision number as its shortest decimal (0.76f is 0.76, not
// the double nearest the single).
Json jsonNumber(double number);
Json jsonNumber(float number);

// The compact text of `value`. Bytes that are not UTF-8 (a typed text is passed on as it
// arrives) become U+FFFD instead of stopping the output.
std::string jsonText(const Json& value);

} // namespace korvent::cli
