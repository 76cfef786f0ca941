#include "cli/flags.h"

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

designs::Entries entriesOf(const Flags& flags, designs::Calculation calculation) {
    designs::Entries entries;
    for (const std::string& name : designs::entryNames(calculation)) {
        if (auto value = flags.get(name)) {
            entries[name] = std::move(*value);
        }
    }
    return entries;
}

std::optional<designs::Entries> pricesOf(const Flags& flags) {
    std::optional<designs::Entries> prices;
    for (const auto& [flag, name] : kPriceFlags) {
        if (auto value = flags.get(std::string(flag))) {
            if (!prices) {
                prices.emplace();
            }
            (*prices)[std::string(name)] = std::move(*value);
        }
    }
    return prices;
}

} // namespace korvent::cli
