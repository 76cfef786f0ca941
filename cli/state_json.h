#pragma once

#include "cli/json_writer.h"
#include "engine/design_state.h"

namespace korvent::cli {

// Every field of the three design-state records by its own name, as one object: empty fields
// null, text fields strings, numbers as they read back exactly.
void writeDesignState(JsonWriter& json, const DesignState& state);

} // namespace korvent::cli
