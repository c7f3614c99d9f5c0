#pragma once

#include "platform/storage/Json.h"

#include <array>
#include <map>

namespace Bake::Pictures {

/// What things are called in every language: one table for all pictures.
class NameTable {
public:
    static constexpr std::array Languages = {"en", "es", "ru"};
    using Name = std::array<std::string, Languages.size()>;

    /// Reads the maps "things" and "sets", each from a key to [English, Spanish, Russian].
    explicit NameTable(const std::string& yaml);

    /// Null when the table lacks it.
    const Name* Thing(const std::string& key) const { return Find(things, key); }
    /// The plural that names a set of `prop`; null when the table lacks it.
    const Name* Set(const std::string& prop) const { return Find(sets, prop); }

    /// As an entry of a text table.
    static Platform::Json ToText(const Name& name);

private:
    using Names = std::map<std::string, Name>;

    static const Name* Find(const Names& names, const std::string& key);

    Names things;
    Names sets;
};

} // namespace Bake::Pictures
