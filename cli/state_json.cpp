#include "cli/state_json.h"

#include "cli/state_fields.h"

namespace korvent::cli {
namespace {

Json fieldJson(double number) {
    return jsonNumber(number);
}

Json fieldJson(float number) {
    return jsonNumber(number);
}

Json fieldJson(std::int16_t number) {
    return number;
}

Json fieldJson(std::int32_t number) {
    return number;
}

Json fieldJson(const std::string& text) {
    return text;
}

Json fieldJson(const std::optional<bool>& flag) {
    return flag ? Json(*flag) : Json(nullptr);
}

template <class Num> Json fieldJson(const Slot<Num>& slot) {
    if (slot.isEmpty()) {
        return nullptr;
    }
    return slot.holdsText() ? Json(slot.text()) : fieldJson(slot.value());
}

template <class Num, std::size_t Size> Json fieldJson(const std::array<Num, Size>& numbers) {
    Json array = Json::array();
    for (const Num number : numbers) {
        array.push_back(fieldJson(number));
    }
    return array;
}

} // namespace

Json designStateJson(const DesignState& state) {
    Json object = Json::object();
    // The field names are distinct: each is appended without a search.
    std::size_t count = 0;
    forEachStateField(state, [&count](const char*, const auto&) { ++count; });
    object.get_ref<Json::object_t&>().reserve(count);
    forEachStateField(state, [&object](const char* name, const auto& field) {
        appendNewKey(object, name, fieldJson(field));
    });
    return object;
}

} // namespace korvent::cli
