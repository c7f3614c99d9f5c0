#pragma once

#include <string>

namespace Platform {

/// A field that holds a tag of the language tables, or nothing. The bake makes sure that there is such a tag.
struct TextTag {
    std::string tag;

    bool IsEmpty() const { return tag.empty(); }
    operator const std::string&() const { return tag; } // NOLINT(google-explicit-constructor)
    operator std::string_view() const { return tag; }   // NOLINT(google-explicit-constructor)
    bool operator==(const TextTag&) const = default;
};

} // namespace Platform
