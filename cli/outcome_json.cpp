#include "cli/outcome_json.h"

#include <algorithm>

namespace korvent::cli {
namespace {

// The boxes the stop sets, each once where it is first named, with the text it is set to last.
void writeSetTexts(JsonWriter& json,
                   const std::vector<std::pair<std::string, std::string>>& setTexts) {
    json.beginObject();
    for (auto entry = setTexts.begin(); entry != setTexts.end(); ++entry) {
        const auto sameBox = [&entry](const auto& other) { return other.first == entry->first; };
        if (std::find_if(setTexts.begin(), entry, sameBox) != entry) {
            continue;
        }
        const auto last = std::find_if(setTexts.rbegin(), setTexts.rend(), sameBox);
        json.key(entry->first);
        json.text(last->second);
    }
    json.endObject();
}

} // namespace

void writeOutcomeKeys(JsonWriter& json, const calc::Outcome& outcome) {
    json.key("mensajes");
    json.texts(outcome.messages);
    json.key("detenido");
    json.boolean(outcome.stop.has_value());
    json.key("foco");
    if (outcome.stop && !outcome.stop->focus.empty()) {
        json.text(outcome.stop->focus);
    } else {
        json.null();
    }
    if (outcome.stop) {
        json.key("limpieza");
        json.beginObject();
        json.key("textos");
        writeSetTexts(json, outcome.stop->setTexts);
        json.key("listas");
        json.texts(outcome.stop->clearedLists);
        json.endObject();
    }
}

void writeCaptions(JsonWriter& json, const calc::Outcome& outcome, const char* pictureControl) {
    const bool picture = !outcome.picture.empty();
    json.key("resultado");
    json.beginObject();
    for (const auto& [control, caption] : outcome.captions) {
        json.key(control);
        json.text(picture && control == pictureControl ? outcome.picture : caption);
    }
    if (picture && !outcome.captions.contains(pictureControl)) {
        json.key(pictureControl);
        json.text(outcome.picture);
    }
    json.endObject();
}

} // namespace korvent::cli
