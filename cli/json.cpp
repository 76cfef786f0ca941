#include "cli/json.h"

#include <cmath>
#include <cstdint>
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace korvent::cli {
namespace {

// 2^63: every whole double below it converts to a 64-bit integer exactly.
constexpr double kWholeLimit = 9223372036854775808.0;

} // namespace

Json jsonNumber(double number) {
    if (!std::isfinite(number)) {
        return nullptr;
    }
    const bool negativeZero = number == 0.0 && std::signbit(number);
    if (number == std::trunc(number) && std::fabs(number) < kWholeLimit && !negativeZero) {
        return static_cast<std::int64_t>(number);
    }
    return number;
}

Json jsonNumber(float number) {
    if (!std::isfinite(number)) {
        return nullptr;
    }
    // The shortest text that reads back as the single ({fmt}), read as a double (fast_float).
    char buffer[32];
    const auto written = fmt::format_to_n(buffer, sizeof buffer, "{}", number);
    double shortest = 0.0;
    fast_float::from_chars(buffer, written.out, shortest);
    return jsonNumber(shortest);
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace korvent::cli
