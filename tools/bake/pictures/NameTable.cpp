/*
 * Loads the two name maps from YAML, looks names up by key and turns a name into JSON keyed by
 * language code.
 */
#include "bake/pictures/NameTable.h"

#include <yaml-cpp/yaml.h>

namespace Bake::Pictures {

NameTable::NameTable(const std::string& yaml) {
    const YAML::Node root = YAML::Load(yaml);
    things = root["things"].as<Names>();
    sets = root["sets"].as<Names>();
}

// Pairs by position, so name[1] lands under "es"; both arrays must keep the same order.
Platform::Json NameTable::ToText(const Name& name) {
    Platform::Json text;
    for (std::size_t index = 0; index < Languages.size(); ++index) {
        text[Languages[index]] = name[index];
    }
    return text;
}

const NameTable::Name* NameTable::Find(const Names& names, const std::string& key) {
    const auto found = names.find(key);
    return found == names.end() ? nullptr : &found->second;
}

} // namespace Bake::Pictures
