#pragma once

#include "cli/json.h"
#include "engine/design_state.h"

namespace korvent::cli {

// Every field of the three design-state records by its own name: empty fields null, text fields
// strings, numbers as they read back exactly.
Json designStateJson(const DesignState& state);

} // namespace korvent::cli
