#include "cli/json.h"

namespace korvent::cli {

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace korvent::cli
