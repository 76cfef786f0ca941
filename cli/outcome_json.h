#pragma once

#include "calc/outcome.h"
#include "cli/json.h"

namespace korvent::cli {

// The keys every calculation writes into `object`: "mensajes", "detenido", "foco" and, after a
// stop, the clean-up the form does ("textos": box -> new text, "listas": lists set to no choice).
void writeOutcomeKeys(Json& object, const calc::Outcome& outcome);

// "resultado": the result form's captions by control name, and the picture when there is one
// under `pictureControl`.
void writeCaptions(Json& object, const calc::Outcome& outcome, const char* pictureControl);

} // namespace korvent::cli
