#pragma once

#include "engine/key_filter.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Command-line flags given as "--name value" pairs, and how they map onto the form's controls.
namespace korvent::cli {

// A call whose words are off: the tool prints the message and its usage line, and exits with 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Flags {
public:
    // Reads "--name value" pairs; every name must be one of `known` and given at most once.
    Flags(const std::vector<std::string>& args, const std::set<std::string>& known);

    std::optional<std::string> get(const std::string& name) const;
    bool has(const std::string& name) const { return values_.contains(name); }

private:
    std::map<std::string, std::string> values_;
};

// The list index of the flag's value among `choices` (as the user writes them), -1 when the flag
// is omitted; a value not in the list is a usage error.
int listIndex(const Flags& flags, const std::string& name, const std::vector<std::string>& choices);

// A typed box: the text after the form's key filter (a comma becomes a point, or with
// DecimalKey::ToComma a point becomes a comma), "" when omitted.
std::string typedText(const Flags& flags, const std::string& name,
                      DecimalKey mode = DecimalKey::ToPoint);

} // namespace korvent::cli
