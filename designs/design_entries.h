#pragma once

#include "calc/cost_estimate.h"
#include "calc/load_table.h"
#include "calc/lost_formwork_design.h"
#include "calc/maximum_load.h"
#include "calc/single_case.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The inputs of a design by the korvent-cli flag names without dashes ("chapa", "luz"), each a
// text as the user picks or types it, and how they map onto the controls of each input form.
// The command line, the design files and the program's forms all place inputs through here.
namespace korvent::designs {

// The four calculations, by the names of the command line ("caso", "tabla", "encofrado",
// "sobrecarga").
enum class Calculation { SingleCase, LoadTable, LostFormwork, MaximumLoad };

std::string_view calculationName(Calculation calculation);
std::optional<Calculation> calculationNamed(std::string_view name);

// The inputs of one design by entry name; a box left empty or a list with no choice has none.
using Entries = std::map<std::string, std::string>;

// The entry names a calculation reads, in the order of its form.
const std::vector<std::string>& entryNames(Calculation calculation);

// A value of a fixed list (or of the options) that is none of its entries: `choices` are the
// values the entry admits, as written in a design ("0.8", "AB").
class NotAChoice : public std::runtime_error {
public:
    NotAChoice(std::string name, std::string value, std::vector<std::string> choices);

    const std::string& name() const { return name_; }
    const std::string& value() const { return value_; }
    const std::vector<std::string>& choices() const { return choices_; }
    // The choices joined by ", ".
    std::string choiceList() const;

private:
    std::string name_;
    std::string value_;
    std::vector<std::string> choices_;
};

// The values a list entry accepts, as a design and the command line's flags write them: the
// catalogue's lists, each entry's text up to its unit ("0.8 mm" -> "0.8").
extern const std::vector<std::string> kSheetChoices;      // mm
extern const std::vector<std::string> kFyapChoices;       // N/mm²
extern const std::vector<std::string> kFckChoices;        // N/mm²
extern const std::vector<std::string> kSpanChoices;       // number of spans
extern const std::vector<std::string> kDepthChoices;      // mm
extern const std::vector<std::string> kFireChoices;       // min, the single case
extern const std::vector<std::string> kFireChoicesToR120; // min, tables and lost formwork
extern const std::vector<std::string> kCategoryChoices;   // ENV 1991-1 building category
extern const std::vector<std::string> kFykChoices;        // N/mm²

// The controls of each input form as the entries fill them: a list value is its list index, a
// depth that is not on the list goes to the typed text, typed texts pass the form's key filter
// (frmQ turns a point into a comma and leaves its typed depth unfiltered). Throw NotAChoice.
calc::SingleCaseForm singleCaseForm(const Entries& entries);
calc::LoadTableForm loadTableForm(const Entries& entries);
calc::LostFormworkForm lostFormworkForm(const Entries& entries);
calc::MaximumLoadForm maximumLoadForm(const Entries& entries);

// What the controls hold, as entries: the choice of each list and the text of each box that is
// not empty.
Entries entriesOf(const calc::SingleCaseForm& form);
Entries entriesOf(const calc::LoadTableForm& form);
Entries entriesOf(const calc::LostFormworkForm& form);
Entries entriesOf(const calc::MaximumLoadForm& form);

// A control of the input forms, by the name the calculations give it (the control a stop puts
// the focus on, the boxes it empties or writes), and the entry it holds.
struct ControlEntry {
    std::string_view control;
    std::string_view entry;
};

// The controls of the four input forms and the entries the form functions above place in them;
// the three option buttons of the spans and those of the building share one entry each.
inline constexpr std::array<ControlEntry, 18> kControlEntries{{
    {"cboEspesorXapa", "chapa"},
    {"cboFyap", "fyap"},
    {"cboFck", "fck"},
    {"optSimple", "tramos"},
    {"optDoble", "tramos"},
    {"optTriple", "tramos"},
    {"cboH", "canto"},
    {"txtLlum", "luz"},
    {"txtPAV", "pavimento"},
    {"cboFoc", "fuego"},
    {"optAB", "edificio"},
    {"optCD", "edificio"},
    {"optE", "edificio"},
    {"cboFyk", "fyk"},
    {"txtDeform", "flecha"},
    {"txtQmax", "sobrecarga"},
    {"txtFipos", "diametro"},
    {"txtAneg", "aneg"},
}};

// The entries as the form of `calculation` holds them once they are placed: typed texts after
// its key filter, entries it does not read left out. Throws NotAChoice.
Entries placedEntries(Calculation calculation, const Entries& entries);

// What a box's key filter admits, for the messages that refuse other characters.
inline constexpr std::string_view kTypedCharacters = "cifras, la coma y el punto";

// A typed entry whose value holds characters its box's key filter drops.
struct FilteredEntry {
    std::string name;    // the entry's name ("luz")
    std::string value;   // as given
    std::string dropped; // the characters the filter drops, each once (engine's droppedCharacters)

    bool operator==(const FilteredEntry&) const = default;
};

// The typed entries of `calculation` among `entries` whose values the form's key filter would
// change by dropping characters, in the order of the form. A depth on the list is no typed text;
// frmQ's typed depth is not filtered.
std::vector<FilteredEntry> filteredEntries(Calculation calculation, const Entries& entries);

// The three prices of the cost estimate by name ("chapa", "armadura", "hormigon"), each the text
// of its box after the key filter.
inline constexpr std::string_view kSheetPrice = "chapa";
inline constexpr std::string_view kReinforcementPrice = "armadura";
inline constexpr std::string_view kConcretePrice = "hormigon";

// The boxes of the unit prices and the price each holds.
inline constexpr std::array<ControlEntry, 3> kPriceControls{{
    {"txtXapa", kSheetPrice},
    {"txtArmadura", kReinforcementPrice},
    {"txtFormigó", kConcretePrice},
}};
calc::PriceForm priceForm(const Entries& prices);
Entries entriesOf(const calc::PriceForm& prices);

// The prices among `prices` whose values their boxes' key filter would change by dropping
// characters.
std::vector<FilteredEntry> filteredPrices(const Entries& prices);

} // namespace korvent::designs
