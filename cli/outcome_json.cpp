#include "cli/outcome_json.h"

namespace korvent::cli {

void writeOutcomeKeys(Json& object, const calc::Outcome& outcome) {
    object["mensajes"] = outcome.messages;
    object["detenido"] = outcome.stop.has_value();
    object["foco"] =
        outcome.stop && !outcome.stop->focus.empty() ? Json(outcome.stop->focus) : Json(nullptr);
    if (outcome.stop) {
        Json texts = Json::object();
        for (const auto& [control, text] : outcome.stop->setTexts) {
            texts[control] = text;
        }
        object["limpieza"] = {{"textos", texts}, {"listas", outcome.stop->clearedLists}};
    }
}

void writeCaptions(Json& object, const calc::Outcome& outcome, const char* pictureControl) {
    Json captions = Json::object();
    for (const auto& [control, caption] : outcome.captions) {
        captions[control] = caption;
    }
    if (!outcome.picture.empty()) {
        captions[pictureControl] = outcome.picture;
    }
    object["resultado"] = std::move(captions);
}

} // namespace korvent::cli
