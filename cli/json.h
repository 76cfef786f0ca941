#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The command line's JSON documents (the WebAssembly module's catalogue): nlohmann's ordered
// object keeps the keys in the order they are written. A calculation's output goes through
// JsonWriter (cli/json_writer.h), which writes the same bytes without a document.
namespace korvent::cli {

using Json = nlohmann::ordered_json;

// The compact text of `value`. Bytes that are not UTF-8 (a typed text is passed on as it
// arrives) become U+FFFD instead of stopping the output.
std::string jsonText(const Json& value);

} // namespace korvent::cli
