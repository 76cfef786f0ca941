#include "cli/outcome_json.h"

namespace korvent::cli {

void writeOutcomeKeys(JsonWriter& json, const calc::Outcome& outcome) {
    json.key("mensajes").beginArray();
    for (const std::string& message : outcome.messages) {
        json.value(message);
    }
    json.endArray();
    json.key("detenido").value(outcome.stop.has_value());
    json.key("foco");
    if (outcome.stop && !outcome.stop->focus.empty()) {
        json.value(outcome.stop->focus);
    } else {
        json.null();
    }
    if (outcome.stop) {
        json.key("limpieza").beginObject().key("textos").beginObject();
        for (const auto& [control, text] : outcome.stop->setTexts) {
            json.key(control).value(text);
        }
        json.endObject().key("listas").beginArray();
        for (const std::string& list : outcome.stop->clearedLists) {
            json.value(list);
        }
        json.endArray().endObject();
    }
}

void writeCaptions(JsonWriter& json, const calc::Outcome& outcome, const char* pictureControl) {
    json.key("resultado").beginObject();
    for (const auto& [control, caption] : outcome.captions) {
        json.key(control).value(caption);
    }
    if (!outcome.picture.empty()) {
        json.key(pictureControl).value(outcome.picture);
    }
    json.endObject();
}

} // namespace korvent::cli
