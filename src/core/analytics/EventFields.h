#pragma once

#include "core/util/Prelude.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Com::Pelvanto::Nyra::AnalyticsSystem {

/// A field's value. Only texts and numbers reach the backend: a boolean, an enumerator or an empty optional keeps its
/// field's name taken and is left out. To send an enumerator, pass its EnumName.
class FieldValue {
public:
    using Variant = std::variant<std::monostate, bool, std::string, std::int64_t, double>;

    FieldValue() = default;

    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::convertible_to<const T&, std::string_view>
    FieldValue(const T& given) { // NOLINT(google-explicit-constructor)
        if constexpr (std::same_as<T, bool>) {
            value = given;
        } else if constexpr (std::integral<T>) {
            value = static_cast<std::int64_t>(given);
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<double>(given);
        } else if constexpr (!std::is_enum_v<T>) {
            value = std::string(given);
        }
    }

    template <class T>
    FieldValue(const std::optional<T>& given) // NOLINT(google-explicit-constructor)
        : FieldValue(given ? FieldValue(*given) : FieldValue()) {}

    const Variant& Get() const { return value; }

    /// A text as it is and a number in figures; anything else is empty.
    std::string ToText() const;

    bool operator==(const FieldValue&) const = default;

private:
    Variant value;
};

struct EventField {
    EventField(std::string_view name, FieldValue value) : name(name), value(std::move(value)) {}

    std::string name;
    FieldValue value;
};

/// The named values of one event, in the order given: `{{AnalyticEvents::Reason, reason}, {AnalyticEvents::Amount,
/// 3}}`.
class EventFields {
public:
    EventFields() = default;
    EventFields(std::initializer_list<EventField> given);

    /// Adds or replaces.
    void Set(std::string_view name, FieldValue value);

    /// Throws when a name is taken.
    void AddAll(const EventFields& others);

    /// Null when absent.
    const FieldValue* Find(std::string_view name) const;

    /// Throws when absent.
    const FieldValue& At(std::string_view name) const;

    bool IsEmpty() const { return fields.empty(); }
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

private:
    std::vector<EventField> fields;
};

} // namespace Com::Pelvanto::Nyra::AnalyticsSystem
