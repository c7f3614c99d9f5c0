#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

/// Names the enumerators of `Type` for EnumName, ParseEnum, EnumValues, fmt and template fields. Write it after the
/// enumeration, in its namespace: `NYRA_ENUM(Side, Left, Right)`.
#define NYRA_ENUM(Type, ...)                                                                                           \
    [[maybe_unused]] inline const ::Platform::EnumTable<Type>& DescribeEnum(Type) {                                    \
        using enum Type;                                                                                               \
        static const ::Platform::EnumTable<Type> table{::Platform::SplitEnumerators(#__VA_ARGS__), {__VA_ARGS__}};     \
        return table;                                                                                                  \
    }

namespace Platform {

template <class E>
struct EnumTable {
    std::vector<std::string_view> names;
    std::vector<E> values;
};

std::vector<std::string_view> SplitEnumerators(std::string_view list);

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
const std::vector<E>& EnumValues() {
    return DescribeEnum(E{}).values;
}

/// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const auto& table = DescribeEnum(value);
    const auto found = std::ranges::find(table.values, value);
    return found == table.values.end() ? std::string_view() : table.names[found - table.values.begin()];
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto& table = DescribeEnum(E{});
    const auto found = std::ranges::find(table.names, name);
    return found == table.names.end() ? std::nullopt : std::optional(table.values[found - table.names.begin()]);
}

} // namespace Platform

/// Formats as the name, or as the number when there is none.
template <Platform::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        const std::string_view name = Platform::EnumName(value);
        return name.empty() ? fmt::format_to(context.out(), "{}", static_cast<long long>(value))
                            : fmt::formatter<std::string_view>::format(name, context);
    }
};
