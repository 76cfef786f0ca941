#include "cli/state_json.h"

#include "cli/state_fields.h"

namespace korvent::cli {
namespace {

void writeField(JsonWriter& json, double number) {
    json.number(number);
}

void writeField(JsonWriter& json, float number) {
    json.number(number);
}

void writeField(JsonWriter& json, std::int16_t number) {
    json.whole(number);
}

void writeField(JsonWriter& json, std::int32_t number) {
    json.whole(number);
}

void writeField(JsonWriter& json, const std::string& text) {
    json.text(text);
}

void writeField(JsonWriter& json, const std::optional<bool>& flag) {
    if (flag) {
        json.boolean(*flag);
    } else {
        json.null();
    }
}

template <class Num> void writeField(JsonWriter& json, const Slot<Num>& slot) {
    if (slot.isEmpty()) {
        json.null();
    } else if (slot.holdsText()) {
        json.text(slot.text());
    } else {
        writeField(json, slot.value());
    }
}

template <class Num, std::size_t Size>
void writeField(JsonWriter& json, const std::array<Num, Size>& numbers) {
    json.beginArray();
    for (const Num number : numbers) {
        writeField(json, number);
    }
    json.endArray();
}

} // namespace

void writeDesignState(JsonWriter& json, const DesignState& state) {
    json.beginObject();
    forEachStateField(state, [&json](JsonKey name, const auto& field) {
        json.key(name);
        writeField(json, field);
    });
    json.endObject();
}

} // namespace korvent::cli
