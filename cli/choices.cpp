#include "cli/choices.h"

#include "engine/catalogue.h"

#include <array>

namespace korvent::cli {
namespace {

// The flag values of a catalogue list: each entry's text up to its unit ("0.8 mm" -> "0.8").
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
const std::vector<std::string> kTableFireChoices = choicesOf(kFireClassesToR120);
const std::vector<std::string> kCategoryChoices{"AB", "CD", "E"};
const std::vector<std::string> kFykChoices = choicesOf(kFykGrades);

} // namespace korvent::cli
