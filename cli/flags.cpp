#include "cli/flags.h"

#include <algorithm>

namespace korvent::cli {

Flags::Flags(const std::vector<std::string>& args, const std::set<std::string>& known) {
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || !known.contains(arg.substr(2))) {
            throw UsageError("opción desconocida: " + arg);
        }
        if (i + 1 >= args.size()) {
            throw UsageError("falta el valor de " + arg);
        }
        if (!values_.emplace(arg.substr(2), args[i + 1]).second) {
            throw UsageError("opción repetida: " + arg);
        }
    }
}

std::optional<std::string> Flags::get(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

int listIndex(const Flags& flags, const std::string& name,
              const std::vector<std::string>& choices) {
    const auto value = flags.get(name);
    if (!value) {
        return -1;
    }
    const auto found = std::find(choices.begin(), choices.end(), *value);
    if (found == choices.end()) {
        std::string allowed;
        for (const std::string& choice : choices) {
            allowed += (allowed.empty() ? "" : ", ") + choice;
        }
        throw UsageError("valor no válido para --" + name + ": " + *value + " (admite " + allowed +
                         ")");
    }
    return static_cast<int>(found - choices.begin());
}

std::string typedText(const Flags& flags, const std::string& name, DecimalKey mode) {
    return filterNumericText(flags.get(name).value_or(""), mode);
}

} // namespace korvent::cli
