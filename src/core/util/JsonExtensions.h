#pragma once

#include "core/util/Prelude.h"
#include "platform/async/DateTime.h"
#include "platform/async/Enum.h"
#include "platform/storage/JsonText.h"
#include "platform/text/Strings.h"

#include <concepts>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Revizidur::JsonHelper {

/// Binds the members of a record to their names in JSON, for reading and for writing. A record lists them once:
///
///     void DescribeJson(JsonMembers& members) { members("Count", count); }
///
/// An empty optional is left out. Names are read without regard to case; a member that is absent or null keeps its
/// value.
class JsonMembers {
public:
    static JsonMembers Reading(const Json& object);
    static JsonMembers Writing(Json& object);

    template <class T>
    void operator()(std::string_view name, T& member);

private:
    const Json* Find(std::string_view name) const;

    const Json* source = nullptr;
    Json* target = nullptr;
};

/// How a T is written and read: `static Json Write(const T&)` and `static void Read(const Json&, T&)`. Specialise it
/// for a type with a form of its own.
template <class T>
struct JsonForm;

/// JSON to and from records, lists, maps, optionals, enumerations (as names), dates, numbers and texts. Reading throws
/// when the JSON does not fit the type.
namespace JsonExtensions {

template <class T>
Json ToValue(const T& value) {
    return JsonForm<T>::Write(value);
}

template <class T>
T FromValue(const Json& json) {
    T value{};
    JsonForm<T>::Read(json, value);
    return value;
}

template <class T>
std::string ToJson(const T& value, bool beutify = false) {
    return ToValue(value).dump(beutify ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

/// Ask for a std::optional to accept the text "null".
template <class T>
T ParseJson(std::string_view data) {
    return FromValue<T>(JsonText::Parse(data));
}

} // namespace JsonExtensions

namespace Detail {

[[noreturn]] void Reject(const Json& json, std::string_view expected);
/// A number, or the text of one.
Json Number(const Json& json);
std::int64_t Integer(const Json& json, std::int64_t lowest, std::int64_t highest);

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = std::ranges::range<T> && !Map<T> && !std::same_as<T, std::string> && !std::same_as<T, Json>;

} // namespace Detail

template <>
struct JsonForm<Json> {
    static Json Write(const Json& value) { return value; }
    static void Read(const Json& json, Json& value) { value = json; }
};

template <>
struct JsonForm<bool> {
    static Json Write(bool value) { return value; }
    static void Read(const Json& json, bool& value) { value = json.get<bool>(); }
};

template <>
struct JsonForm<float> {
    static Json Write(float value) { return value; }
    static void Read(const Json& json, float& value) { value = Detail::Number(json).get<float>(); }
};

template <>
struct JsonForm<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void Read(const Json& json, std::string& value);
};

/// A local time, in ISO 8601 with the zone's offset.
template <>
struct JsonForm<DateTime> {
    static Json Write(DateTime value);
    static void Read(const Json& json, DateTime& value);
};

template <std::signed_integral T>
struct JsonForm<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value) {
        value = static_cast<T>(Detail::Integer(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

template <NamedEnum T>
struct JsonForm<T> {
    static Json Write(T value) {
        const std::string name{EnumName(value)};
        return name.empty() ? Json(static_cast<int>(value)) : Json(name);
    }

    static void Read(const Json& json, T& value) {
        for (const T known : EnumValues<T>()) {
            if (json.is_string() && Strings::EqualIgnoringCase(json.get_ref<const std::string&>(), EnumName(known))) {
                value = known;
                return;
            }
        }
        value = static_cast<T>(JsonExtensions::FromValue<int>(json));
    }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? JsonExtensions::ToValue(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional(JsonExtensions::FromValue<T>(json));
    }
};

template <Detail::List T>
struct JsonForm<T> {
    static Json Write(const T& list) {
        Json json = Json::array();
        for (const auto& item : list) {
            json.push_back(JsonExtensions::ToValue(item));
        }
        return json;
    }

    static void Read(const Json& json, T& list) {
        if (!json.is_array()) {
            Detail::Reject(json, "a list");
        }
        list.clear();
        for (const Json& element : json) {
            auto item = JsonExtensions::FromValue<typename T::value_type>(element);
            if constexpr (requires { list.Add(item); }) {
                list.Add(std::move(item));
            } else {
                list.insert(list.end(), std::move(item));
            }
        }
    }
};

template <Detail::Map T>
struct JsonForm<T> {
    static Json Write(const T& map) {
        Json json = Json::object();
        for (const auto& [key, value] : map) {
            json[JsonExtensions::FromValue<std::string>(JsonExtensions::ToValue(key))] = JsonExtensions::ToValue(value);
        }
        return json;
    }

    static void Read(const Json& json, T& map) {
        if (!json.is_object()) {
            Detail::Reject(json, "a map");
        }
        map.clear();
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            if (!value.is_null()) {
                JsonForm<typename T::mapped_type>::Read(value,
                                                        map[JsonExtensions::FromValue<typename T::key_type>(key)]);
            }
        }
    }
};

template <class T>
    requires requires(T record, JsonMembers& members) { record.DescribeJson(members); }
struct JsonForm<T> {
    static Json Write(const T& record) {
        Json json = Json::object();
        auto members = JsonMembers::Writing(json);
        // One description serves both directions; writing changes nothing.
        const_cast<T&>(record).DescribeJson(members);
        return json;
    }

    static void Read(const Json& json, T& record) {
        auto members = JsonMembers::Reading(json);
        record.DescribeJson(members);
    }
};

template <class T>
void JsonMembers::operator()(std::string_view name, T& member) {
    if (target) {
        if (Json value = JsonExtensions::ToValue(member); !value.is_null()) {
            (*target)[std::string(name)] = std::move(value);
        }
    } else if (const Json* value = Find(name)) {
        JsonForm<T>::Read(*value, member);
    }
}

} // namespace Revizidur::JsonHelper
