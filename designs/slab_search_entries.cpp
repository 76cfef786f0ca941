#include "designs/slab_search_entries.h"

#include "engine/key_filter.h"

#include <algorithm>

namespace korvent::designs {
namespace {

const std::vector<std::string> kFixedEntries{"tramos", "luz", "pavimento", "fuego", "edificio"};

// The items of a list entry that are tried: the value's comma-separated items, each one of
// `choices`.
template <std::size_t Size>
void readListChoice(const Entries& entries, const std::string& name,
                    const std::vector<std::string>& choices, calc::ListChoice<Size>& choice) {
    const auto found = entries.find(name);
    if (found == entries.end()) {
        return;
    }
    choice.tried.fill(false);
    const std::string& value = found->second;
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const std::string item = value.substr(start, comma - start);
        const auto listed = std::find(choices.begin(), choices.end(), item);
        if (listed == choices.end()) {
            throw NotAChoice(name, item, choices);
        }
        choice.tried[static_cast<std::size_t>(listed - choices.begin())] = true;
        start = comma + 1;
    }
}

std::string typed(const Entries& entries, const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? std::string()
                                  : filterNumericText(found->second, DecimalKey::ToPoint);
}

} // namespace

const std::vector<std::string>& searchEntryNames() {
    static const std::vector<std::string> names{
        "tramos",       "luz",   "pavimento", "fuego", "edificio", "sobrecarga", "canto-max",
        "sin-puntales", "chapa", "fyap",      "fck",   "canto",    "fyk"};
    return names;
}

calc::SlabSearchForm slabSearchForm(const Entries& entries, const std::optional<Entries>& prices) {
    calc::SlabSearchForm form;
    Entries fixed;
    for (const std::string& name : kFixedEntries) {
        if (const auto found = entries.find(name); found != entries.end()) {
            fixed.insert(*found);
        }
    }
    form.slab = singleCaseForm(fixed);
    form.txtSobrecarga = typed(entries, "sobrecarga");
    form.txtCantoMax = typed(entries, "canto-max");
    if (const auto found = entries.find("sin-puntales"); found != entries.end()) {
        if (found->second != kYes && found->second != kNo) {
            throw NotAChoice("sin-puntales", found->second, {kYes, kNo});
        }
        form.sinPuntales = found->second == kYes;
    }
    readListChoice(entries, "chapa", kSheetChoices, form.sheets);
    readListChoice(entries, "fyap", kFyapChoices, form.sheetSteels);
    readListChoice(entries, "fck", kFckChoices, form.concretes);
    readListChoice(entries, "canto", kDepthChoices, form.depths);
    readListChoice(entries, "fyk", kFykChoices, form.reinforcementSteels);
    if (prices) {
        form.prices = priceForm(*prices);
    }
    return form;
}

} // namespace korvent::designs
