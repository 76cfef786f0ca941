#include "designs/design_entries.h"

#include "engine/catalogue.h"
#include "engine/key_filter.h"

#include <algorithm>
#include <array>
#include <set>

namespace korvent::designs {
namespace {

// The values of a catalogue list as a design writes them: each entry's text up to its unit
// ("0.8 mm" -> "0.8").
template <class Entry, std::size_t Size>
std::vector<std::string> choicesOf(const std::array<Entry, Size>& list) {
    std::vector<std::string> choices;
    for (const Entry& entry : list) {
        choices.emplace_back(entry.text.substr(0, entry.text.find(' ')));
    }
    return choices;
}

} // namespace

const std::vector<std::string> kSheetChoices = choicesOf(kSheets);
const std::vector<std::string> kFyapChoices = choicesOf(kFyapGrades);
const std::vector<std::string> kFckChoices = choicesOf(kConcretes);
const std::vector<std::string> kSpanChoices{"1", "2", "3"};
const std::vector<std::string> kDepthChoices = choicesOf(kDepths);
const std::vector<std::string> kFireChoices = choicesOf(kFireClasses);
const std::vector<std::string> kFireChoicesToR120 = choicesOf(kFireClassesToR120);
const std::vector<std::string> kCategoryChoices{"AB", "CD", "E"};
const std::vector<std::string> kFykChoices = choicesOf(kFykGrades);

namespace {

const std::string* find(const Entries& entries, const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

// The list index of the entry's value among `choices`, -1 when there is none.
int listIndex(const Entries& entries, const std::string& name,
              const std::vector<std::string>& choices) {
    const std::string* value = find(entries, name);
    if (value == nullptr) {
        return -1;
    }
    const auto found = std::find(choices.begin(), choices.end(), *value);
    if (found == choices.end()) {
        throw NotAChoice(name, *value, choices);
    }
    return static_cast<int>(found - choices.begin());
}

// The entries typed into boxes with the key filter on every form that has them; the depth is
// typed only when it is not on its list, and frmQ does not filter it.
const std::set<std::string> kTypedEntries{"luz",        "pavimento", "flecha",
                                          "sobrecarga", "diametro",  "aneg"};

// A typed box: the text after the form's key filter, "" when there is none.
std::string typedText(const Entries& entries, const std::string& name, DecimalKey mode) {
    const std::string* value = find(entries, name);
    return value == nullptr ? std::string() : filterNumericText(*value, mode);
}

void putChoice(Entries& entries, const std::string& name, int index,
               const std::vector<std::string>& choices) {
    if (index >= 0 && static_cast<std::size_t>(index) < choices.size()) {
        entries[name] = choices[static_cast<std::size_t>(index)];
    }
}

void putText(Entries& entries, const std::string& name, const std::string& text) {
    if (!text.empty()) {
        entries[name] = text;
    }
}

// Which of three options is selected, -1 for none.
int selectedOption(bool first, bool second, bool third) {
    return first ? 0 : second ? 1 : third ? 2 : -1;
}

// The sheet, the concrete, the spans, the fire class and the reinforcement grade, which every
// input form holds.
template <class Form>
void readSheetAndConcrete(const Entries& entries, const std::vector<std::string>& fireChoices,
                          Form& form) {
    form.cboEspesorXapa = listIndex(entries, "chapa", kSheetChoices);
    form.cboFyap = listIndex(entries, "fyap", kFyapChoices);
    form.cboFck = listIndex(entries, "fck", kFckChoices);
    const int spans = listIndex(entries, "tramos", kSpanChoices);
    form.optSimple = spans == 0;
    form.optDoble = spans == 1;
    form.optTriple = spans == 2;
    form.cboFoc = listIndex(entries, "fuego", fireChoices);
    form.cboFyk = listIndex(entries, "fyk", kFykChoices);
}

template <class Form>
void putSheetAndConcrete(const Form& form, const std::vector<std::string>& fireChoices,
                         Entries& entries) {
    putChoice(entries, "chapa", form.cboEspesorXapa, kSheetChoices);
    putChoice(entries, "fyap", form.cboFyap, kFyapChoices);
    putChoice(entries, "fck", form.cboFck, kFckChoices);
    putChoice(entries, "tramos", selectedOption(form.optSimple, form.optDoble, form.optTriple),
              kSpanChoices);
    putChoice(entries, "fuego", form.cboFoc, fireChoices);
    putChoice(entries, "fyk", form.cboFyk, kFykChoices);
}

// The slab controls the single case and both lost-formwork forms share, by the same control
// names. A depth that is not on the list is the list's typed text: filtered as the form's boxes
// are, or taken as it is where the form does not filter it.
template <class SlabForm>
void readSlab(const Entries& entries, DecimalKey mode, bool depthFiltered,
              const std::vector<std::string>& fireChoices, SlabForm& form) {
    readSheetAndConcrete(entries, fireChoices, form);
    const std::string* depth = find(entries, "canto");
    if (depth != nullptr) {
        const auto listed = std::find(kDepthChoices.begin(), kDepthChoices.end(), *depth);
        if (listed != kDepthChoices.end()) {
            form.cboH = static_cast<int>(listed - kDepthChoices.begin());
        } else {
            form.cboHText = depthFiltered ? filterNumericText(*depth, mode) : *depth;
        }
    }
    form.txtLlum = typedText(entries, "luz", mode);
    form.txtPAV = typedText(entries, "pavimento", mode);
    const int category = listIndex(entries, "edificio", kCategoryChoices);
    form.optAB = category == 0;
    form.optCD = category == 1;
    form.optE = category == 2;
}

template <class SlabForm>
void putSlab(const SlabForm& form, const std::vector<std::string>& fireChoices, Entries& entries) {
    putSheetAndConcrete(form, fireChoices, entries);
    if (form.cboH >= 0) {
        putChoice(entries, "canto", form.cboH, kDepthChoices);
    } else {
        putText(entries, "canto", form.cboHText);
    }
    putText(entries, "luz", form.txtLlum);
    putText(entries, "pavimento", form.txtPAV);
    putChoice(entries, "edificio", selectedOption(form.optAB, form.optCD, form.optE),
              kCategoryChoices);
}

} // namespace

std::string_view calculationName(Calculation calculation) {
    switch (calculation) {
    case Calculation::SingleCase:
        return "caso";
    case Calculation::LoadTable:
        return "tabla";
    case Calculation::LostFormwork:
        return "encofrado";
    case Calculation::MaximumLoad:
        return "sobrecarga";
    }
    return "caso";
}

std::optional<Calculation> calculationNamed(std::string_view name) {
    for (const Calculation calculation : {Calculation::SingleCase, Calculation::LoadTable,
                                          Calculation::LostFormwork, Calculation::MaximumLoad}) {
        if (calculationName(calculation) == name) {
            return calculation;
        }
    }
    return std::nullopt;
}

const std::vector<std::string>& entryNames(Calculation calculation) {
    static const std::vector<std::string> slab{"chapa", "fyap",      "fck",   "tramos",   "canto",
                                               "luz",   "pavimento", "fuego", "edificio", "fyk"};
    static const std::vector<std::string> table{"chapa", "fyap", "fck", "tramos", "fuego", "fyk"};
    static const std::vector<std::string> lostFormwork = [] {
        std::vector<std::string> names = slab;
        names.insert(names.end(), {"flecha", "sobrecarga"});
        return names;
    }();
    static const std::vector<std::string> maximumLoad = [] {
        std::vector<std::string> names = slab;
        names.insert(names.end(), {"flecha", "diametro", "aneg"});
        return names;
    }();
    switch (calculation) {
    case Calculation::SingleCase:
        return slab;
    case Calculation::LoadTable:
        return table;
    case Calculation::LostFormwork:
        return lostFormwork;
    case Calculation::MaximumLoad:
        return maximumLoad;
    }
    return slab;
}

NotAChoice::NotAChoice(std::string name, std::string value, std::vector<std::string> choices)
    : std::runtime_error("valor no válido para " + name + ": " + value), name_(std::move(name)),
      value_(std::move(value)), choices_(std::move(choices)) {}

std::string NotAChoice::choiceList() const {
    std::string list;
    for (const std::string& choice : choices_) {
        list += (list.empty() ? "" : ", ") + choice;
    }
    return list;
}

calc::SingleCaseForm singleCaseForm(const Entries& entries) {
    calc::SingleCaseForm form;
    readSlab(entries, DecimalKey::ToPoint, true, kFireChoices, form);
    return form;
}

calc::LoadTableForm loadTableForm(const Entries& entries) {
    calc::LoadTableForm form;
    readSheetAndConcrete(entries, kFireChoicesToR120, form);
    return form;
}

calc::LostFormworkForm lostFormworkForm(const Entries& entries) {
    calc::LostFormworkForm form;
    readSlab(entries, DecimalKey::ToPoint, true, kFireChoicesToR120, form);
    form.txtDeform = typedText(entries, "flecha", DecimalKey::ToPoint);
    form.txtQmax = typedText(entries, "sobrecarga", DecimalKey::ToPoint);
    return form;
}

calc::MaximumLoadForm maximumLoadForm(const Entries& entries) {
    calc::MaximumLoadForm form;
    readSlab(entries, DecimalKey::ToComma, false, kFireChoicesToR120, form);
    form.txtDeform = typedText(entries, "flecha", DecimalKey::ToComma);
    form.txtFipos = typedText(entries, "diametro", DecimalKey::ToComma);
    form.txtAneg = typedText(entries, "aneg", DecimalKey::ToComma);
    return form;
}

Entries entriesOf(const calc::SingleCaseForm& form) {
    Entries entries;
    putSlab(form, kFireChoices, entries);
    return entries;
}

Entries entriesOf(const calc::LoadTableForm& form) {
    Entries entries;
    putSheetAndConcrete(form, kFireChoicesToR120, entries);
    return entries;
}

Entries entriesOf(const calc::LostFormworkForm& form) {
    Entries entries;
    putSlab(form, kFireChoicesToR120, entries);
    putText(entries, "flecha", form.txtDeform);
    putText(entries, "sobrecarga", form.txtQmax);
    return entries;
}

Entries entriesOf(const calc::MaximumLoadForm& form) {
    Entries entries;
    putSlab(form, kFireChoicesToR120, entries);
    putText(entries, "flecha", form.txtDeform);
    putText(entries, "diametro", form.txtFipos);
    putText(entries, "aneg", form.txtAneg);
    return entries;
}

Entries placedEntries(Calculation calculation, const Entries& entries) {
    switch (calculation) {
    case Calculation::SingleCase:
        return entriesOf(singleCaseForm(entries));
    case Calculation::LoadTable:
        return entriesOf(loadTableForm(entries));
    case Calculation::LostFormwork:
        return entriesOf(lostFormworkForm(entries));
    case Calculation::MaximumLoad:
        return entriesOf(maximumLoadForm(entries));
    }
    return {};
}

std::vector<FilteredEntry> filteredEntries(Calculation calculation, const Entries& entries) {
    std::vector<FilteredEntry> filtered;
    for (const std::string& name : entryNames(calculation)) {
        const std::string* value = find(entries, name);
        if (value == nullptr) {
            continue;
        }
        const bool listed = name == "canto" && std::find(kDepthChoices.begin(), kDepthChoices.end(),
                                                         *value) != kDepthChoices.end();
        const bool typed = kTypedEntries.contains(name) ||
                           (name == "canto" && !listed && calculation != Calculation::MaximumLoad);
        if (typed) {
            if (std::string dropped = droppedCharacters(*value); !dropped.empty()) {
                filtered.push_back({name, *value, std::move(dropped)});
            }
        }
    }
    return filtered;
}

calc::PriceForm priceForm(const Entries& prices) {
    return {typedText(prices, std::string(kSheetPrice), DecimalKey::ToPoint),
            typedText(prices, std::string(kReinforcementPrice), DecimalKey::ToPoint),
            typedText(prices, std::string(kConcretePrice), DecimalKey::ToPoint)};
}

std::vector<FilteredEntry> filteredPrices(const Entries& prices) {
    std::vector<FilteredEntry> filtered;
    for (const std::string_view name : {kSheetPrice, kReinforcementPrice, kConcretePrice}) {
        if (const std::string* value = find(prices, std::string(name))) {
            if (std::string dropped = droppedCharacters(*value); !dropped.empty()) {
                filtered.push_back({std::string(name), *value, std::move(dropped)});
            }
        }
    }
    return filtered;
}

Entries entriesOf(const calc::PriceForm& prices) {
    Entries entries;
    putText(entries, std::string(kSheetPrice), prices.txtXapa);
    putText(entries, std::string(kReinforcementPrice), prices.txtArmadura);
    putText(entries, std::string(kConcretePrice), prices.txtFormigo);
    return entries;
}

} // namespace korvent::designs
