/*
 * Reads and writes the JSON forms that need more than a plain conversion: record members, texts,
 * dates and whole numbers. JsonMembers is given either a source or a target, and that decides the
 * direction in which a record's one description runs. The checks made here end in Reject, which
 * throws.
 */
#include "core/util/JsonExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Revizidur::JsonHelper {

JsonMembers JsonMembers::Reading(const Json& object) {
    if (!object.is_object()) {
        Detail::Reject(object, "a record");
    }
    JsonMembers members;
    members.source = &object;
    return members;
}

JsonMembers JsonMembers::Writing(Json& object) {
    JsonMembers members;
    members.target = &object;
    return members;
}

const Json* JsonMembers::Find(std::string_view name) const {
    for (const auto& [key, value] : source->get_ref<const Json::object_t&>()) {
        // A null is passed over, so another key that differs only in case can still match.
        if (!value.is_null() && Strings::EqualIgnoringCase(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

void JsonForm<std::string>::Read(const Json& json, std::string& value) {
    value = json.is_number() ? json.dump() : json.get<std::string>();
}

Json JsonForm<DateTime>::Write(DateTime value) {
    std::string text = value.Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The decimal point stops the trimming: "10:20:00.0000000" becomes "10:20:00." and keeps the
    // zeros of its seconds, then loses the point below. "10:20:00.2500000" ends in ".25".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    const TimeSpan offset = value - value.ToUtc();
    // The sign comes from the whole offset, because half an hour behind UTC has 0 hours and would
    // lose its minus.
    return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

void JsonForm<DateTime>::Read(const Json& json, DateTime& value) {
    const auto date = DateTime::Parse(json.get<std::string>());
    if (!date) {
        Detail::Reject(json, "a date");
    }
    value = *date;
}

namespace Detail {

void Reject(const Json& json, std::string_view expected) {
    throw std::invalid_argument(fmt::format("Expected {} but found JSON of type {}", expected, json.type_name()));
}

Json Number(const Json& json) {
    // Text that does not parse becomes null here and so fails the number test below.
    Json number = json.is_string() ? JsonText::TryParse(json.get_ref<const std::string&>()).value_or(Json()) : json;
    if (!number.is_number()) {
        Reject(json, "a number or a known name");
    }
    return number;
}

std::int64_t Integer(const Json& json, std::int64_t lowest, std::int64_t highest) {
    const Json number = Number(json);
    const auto value = number.get<long double>();
    // 3.0 passes and 3.5 does not. The range is tested before the conversion to an integer, which
    // could not hold a larger value.
    if (value < lowest || value > highest || value != std::trunc(value)) {
        Reject(json, "a whole number in range");
    }
    // Taken from the JSON and not from `value`, as long double on some platforms cannot hold every
    // 64-bit integer exactly.
    return number.get<std::int64_t>();
}

} // namespace Detail

} // namespace Revizidur::JsonHelper
