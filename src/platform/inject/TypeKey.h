#pragma once

#include <string_view>

namespace Platform {

/// Stands for a type, even an incomplete one. Compare by address.
struct TypeKey {
    std::string_view name;
};

namespace Detail {

template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view Signature = __PRETTY_FUNCTION__;
    constexpr size_t Start = Signature.find("T = ") + 4;
    return Signature.substr(Start, Signature.size() - Start - 1);
}

} // namespace Detail

template <class T>
inline constexpr TypeKey KeyOf{Detail::TypeName<T>()};

} // namespace Platform
