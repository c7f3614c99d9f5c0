/*
 * Keeps an event's fields in a plain vector, searched from the front by name, which preserves
 * their order. Set and AddAll keep names unique in different ways: the first overwrites, the
 * second refuses.
 */
#include "core/analytics/EventFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Com::Pelvanto::Nyra::AnalyticsSystem {

std::string FieldValue::ToText() const {
    return std::visit(
        []<class T>(const T& held) {
            // Empties and booleans have no text, so comparing one with a real name simply fails.
            if constexpr (std::same_as<T, std::monostate> || std::same_as<T, bool>) {
                return std::string();
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

EventFields::EventFields(std::initializer_list<EventField> given) {
    for (const EventField& field : given) {
        // Going through Set makes a later duplicate win in the earlier one's place: A=1, B=2, A=3
        // becomes A=3, B=2.
        Set(field.name, field.value);
    }
}

void EventFields::Set(std::string_view name, FieldValue value) {
    const auto found = std::ranges::find(fields, name, &EventField::name);
    if (found == fields.end()) {
        fields.emplace_back(name, std::move(value));
    } else {
        found->value = std::move(value);
    }
}

void EventFields::AddAll(const EventFields& others) {
    for (const EventField& field : others) {
        if (Find(field.name) != nullptr) {
            // Fields before the clash have already been added, so the object is left partly
            // merged.
            throw std::invalid_argument(fmt::format("The event already has a field named {}", field.name));
        }
        fields.push_back(field);
    }
}

const FieldValue* EventFields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &EventField::name);
    // Points into the vector; adding a field may move the storage and leave the pointer dangling.
    return found == fields.end() ? nullptr : &found->value;
}

const FieldValue& EventFields::At(std::string_view name) const {
    const FieldValue* value = Find(name);
    if (value == nullptr) {
        throw std::out_of_range(fmt::format("The event has no field named {}", name));
    }
    return *value;
}

} // namespace Com::Pelvanto::Nyra::AnalyticsSystem
