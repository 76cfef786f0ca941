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
    // The field names are distinct, so each is appended without the ordered map's search by key,
    // which would cost a pass over the fields already written for every field.
    auto& fields = object.get_ref<Json::object_t&>();
    std::size_t count = 0;
    forEachStateField(state, [&count](const char*, const auto&) { ++count; });
    fields.reserve(count);
    forEachStateField(state, [&fields](const char* name, const auto& field) {
        fields.Json::object_t::Container::emplace_back(name, fieldJson(field));
    });
    return object;
}

} // namespace korvent::cli
