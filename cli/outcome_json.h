#pragma once

#include "calc/outcome.h"
#include "cli/json_writer.h"

namespace korvent::cli {

// The keys every calculation writes into the open object: "mensajes", "detenido", "foco" and,
// after a stop, the clean-up the form does ("textos": box -> new text, "listas": lists set to no
// choice).
void writeOutcomeKeys(JsonWriter& json, const calc::Outcome& outcome);

// "resultado": the result form's captions by control name, and the picture when there is one
// under `pictureControl`.
void writeCaptions(JsonWriter& json, const calc::Outcome& outcome, const char* pictureControl);

} // namespace korvent::cli
