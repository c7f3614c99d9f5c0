#pragma once

#include <string>

namespace Platform {

/// A field that names an asset for code to load when it needs it. The bake makes sure that there is such a `T`.
template <class T>
struct AssetKey {
    std::string key;

    bool IsEmpty() const { return key.empty(); }
    operator const std::string&() const { return key; } // NOLINT(google-explicit-constructor)
    bool operator==(const AssetKey&) const = default;
};

} // namespace Platform
