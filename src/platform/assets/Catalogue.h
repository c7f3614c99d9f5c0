#pragma once

#include "platform/assets/CatalogueEntry.h"

#include <span>

namespace Platform {

/// How several keys or labels select assets: those that match any of them, or those that match all.
enum class MergeMode { Union, Intersection };

/// The list of all assets. Keys resolve through it alone and never become paths.
class Catalogue {
public:
    static constexpr std::string_view FileName = "catalogue.json";

    Catalogue() = default;
    explicit Catalogue(std::vector<CatalogueEntry> entries);

    /// Throws when `text` is not a catalogue.
    static Catalogue Parse(std::string_view text);
    std::string Text() const;

    /// Null when there is no such asset.
    const CatalogueEntry* Find(std::string_view key, std::string_view type) const;
    /// Whether any asset has `name` as its key or as a label.
    bool Knows(std::string_view name) const;
    /// The assets that `names` select; each name is a key or a label.
    std::vector<CatalogueEntry> Select(std::span<const std::string> names, MergeMode mode) const;

    /// In the order of their keys.
    const std::vector<CatalogueEntry>& Entries() const { return entries; }

private:
    std::vector<CatalogueEntry> entries;
};

} // namespace Platform
