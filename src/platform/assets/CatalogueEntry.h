#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// An asset with this label is downloaded; all others are built in.
inline constexpr std::string_view RemoteLabel = "Remote";

/// What the catalogue knows of one asset.
struct CatalogueEntry {
    std::string key;
    /// One of AssetType.
    std::string type;
    std::vector<std::string> labels;
    /// The SHA-256 of the asset's bundle, in hexadecimal.
    std::string hash;
    /// The bytes in the bundle.
    std::int64_t size = 0;

    bool HasLabel(std::string_view label) const;
    bool IsRemote() const { return HasLabel(RemoteLabel); }
    /// A bundle is named after its contents, so a changed asset never meets a stale copy.
    std::string FileName() const { return hash + ".bundle"; }

    bool operator==(const CatalogueEntry&) const = default;
};

} // namespace Platform
