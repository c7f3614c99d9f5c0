/*
 * Expands templates by recursion and remembers the results. Expand looks a key up and has
 * ExpandNode build the root, which starts from a copy of the used template, or from an empty
 * object, and lets Apply lay the written members over it. Apply hands lists of nodes to Append,
 * which returns to ExpandNode for each child, and leaves Edit, which changes nodes already
 * expanded, for last. The finished trees and the set of keys under way are shared by all calls: a
 * finished template is not worked out again, and one that reaches itself is an error.
 */
#include "bake/templates/TemplateExpander.h"

#include "bake/pipeline/SourceError.h"
#include "bake/pipeline/YamlReader.h"
#include "platform/async/Finally.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>

namespace Bake {

namespace {

constexpr std::array NodeLists{"children", "prototypes"};

/// A node, as its list and its place in it.
struct Slot {
    Json* list;
    std::size_t index;
    std::string path;

    Json& Node() const { return (*list)[index]; }
};

bool IsComponent(const std::string& key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0;
}

bool IsRemoval(const Json& value) {
    return value.is_boolean() && !value.get<bool>();
}

/// Maps merge member by member, a null takes an inherited member away, and anything else replaces.
void Merge(Json& target, const Json& changes) {
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null()) {
            target.erase(key);
        } else if (Json& member = target[key]; member.is_object() && value.is_object()) {
            Merge(member, value);
        } else {
            member = value;
        }
    }
}

// There are three forms: `false` takes the component out, null adds it or keeps it without new
// fields, and a map merges into what is inherited. Anything else throws before the node is
// touched.
void ApplyComponent(Json& node, const std::string& type, const Json& fields, const std::string& where) {
    if (IsRemoval(fields)) {
        node.erase(type);
        return;
    }
    if (!fields.is_object() && !fields.is_null()) {
        throw SourceError(where, fmt::format("{} takes a map of its fields", type));
    }
    Json& component = node[type];
    component[SourceKey] = where;
    if (fields.is_object()) {
        Merge(component, fields);
    }
}

/// A node that is placed anew keeps no inherited setting that would fight the new ones.
void DropOverruledPlacement(Json& node, const Json& written) {
    // A missing anchor counts as "center". This has to run before the written members are laid on,
    // or the anchor would be compared with itself and nothing would be dropped.
    if (written.contains("anchor") && written.at("anchor") != node.value("anchor", Json("center"))) {
        node.erase("pivot");
        node.erase("inset");
        node.erase("at");
    }
}

/// The shallowest node below `root` whose path ends in `name`.
std::optional<Slot> FindNearest(Json& root, const std::string& name) {
    // Filled at the back and taken from the front, the queue gives all nodes of one depth before
    // any deeper one. It must stay a deque: queueChildren adds to it while holding a reference to
    // the front's path, which a growing vector would invalidate.
    std::deque<Slot> waiting;
    const auto queueChildren = [&](Json& node, const std::string& path) {
        for (const char* key : NodeLists) {
            const auto list = node.find(key);
            for (std::size_t index = 0; list != node.end() && index < list->size(); ++index) {
                waiting.push_back({&*list, index, path + "/" + (*list)[index].value("name", "")});
            }
        }
    };
    for (queueChildren(root, ""); !waiting.empty(); waiting.pop_front()) {
        // The added slash makes whole names match: "Pause" fits "/Hud/Pause" but not
        // "/Hud/BigPause".
        if (waiting.front().path.ends_with("/" + name)) {
            return waiting.front();
        }
        queueChildren(waiting.front().Node(), waiting.front().path);
    }
    return std::nullopt;
}

std::string Text(const Json& scalar) {
    return scalar.is_string() ? scalar.get<std::string>() : scalar.dump();
}

/// Puts `node` where the `index` of `written` says, or else at `fallback`.
void Insert(Json& list, Json node, const Json& written, std::size_t fallback) {
    // An index past the end is cut to the size, so 9 in a list of 3 appends.
    const std::size_t index = std::min(written.value("index", fallback), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), nullptr)->swap(node);
}

} // namespace

TemplateExpander::TemplateExpander(std::span<const Asset> templates) {
    for (const Asset& asset : templates) {
        this->templates.emplace(asset.key, &asset);
    }
}

const Json& TemplateExpander::Expand(const std::string& key, const std::string& where) {
    if (const auto done = expanded.find(key); done != expanded.end()) {
        return done->second;
    }
    const auto found = templates.find(key);
    if (found == templates.end()) {
        throw SourceError(where, fmt::format("there is no template \"{}\"", key));
    }
    // The insertion fails when the key is already being expanded further up the call chain. If A
    // uses B and B uses A, the second request for A stops here instead of recursing without end.
    if (!underWay.insert(key).second) {
        throw SourceError(where, fmt::format("the template \"{}\" uses itself", key));
    }
    // If the key stayed in the set after a throw, a later request for the same template would be
    // told that it uses itself.
    const Platform::Finally leave([&] { underWay.erase(key); });
    const Json& written = found->second->header;
    Json root = ExpandNode(written, found->second->source);
    // A name inherited through `use` gives way to the last part of the key: "ui/Button" gives
    // "Button". Without a slash, npos + 1 wraps to 0 and the whole key is taken.
    if (!written.contains("name")) {
        root["name"] = key.substr(key.rfind('/') + 1);
    }
    // A std::map does not move its elements, so references returned earlier stay valid as more
    // templates are added.
    return expanded[key] = std::move(root);
}

Json TemplateExpander::ExpandNode(const Json& written, const std::string& where) {
    const std::string here = SourceOf(written, where);
    Json node = written.contains("use") ? Expand(Text(written.at("use")), here) : Json::object();
    Apply(node, written, here);
    return node;
}

void TemplateExpander::Apply(Json& node, const Json& written, const std::string& where) {
    if (!written.is_object()) {
        throw SourceError(where, "a node is written as a map");
    }
    DropOverruledPlacement(node, written);
    node[SourceKey] = where;
    for (const auto& [key, value] : written.items()) {
        if (IsComponent(key)) {
            ApplyComponent(node, key, value, SourceOf(value, where));
        } else if (std::ranges::find(NodeLists, key) != NodeLists.end()) {
            Append(node[key], value, where);
        } else if (value.is_null()) {
            node.erase(key);
        } else if (key != "use" && key != "edit" && key != "index") {
            // `use`, `edit` and `index` are instructions and are not stored in the node. A name is
            // stored as a string because FindNearest reads it as one, which would throw on a
            // number.
            node[key] = key == "name" ? Json(Text(value)) : value;
        }
    }
    // Edits wait until the loop is done, so they reach inherited nodes and newly appended ones
    // alike, wherever `edit` stands in the file.
    if (written.contains("edit")) {
        Edit(node, written.at("edit"), where);
    }
}

void TemplateExpander::Append(Json& nodes, const Json& written, const std::string& where) {
    if (!written.is_array()) {
        throw SourceError(where, "`children` and `prototypes` are lists of nodes");
    }
    if (nodes.is_null()) {
        nodes = Json::array();
    }
    for (const Json& child : written) {
        // A child's `index` counts in the list as the children before it have left it.
        Insert(nodes, ExpandNode(child, where), child, nodes.size());
    }
}

void TemplateExpander::Edit(Json& node, const Json& edits, const std::string& where) {
    if (!edits.is_object()) {
        throw SourceError(where, "`edit` is a map from the names of nodes to their changes");
    }
    for (const auto& [name, changes] : edits.items()) {
        if (name == SourceKey) {
            continue;
        }
        const std::string here = SourceOf(changes, SourceOf(edits, where));
        const std::optional<Slot> slot = FindNearest(node, name);
        if (!slot) {
            throw SourceError(here, fmt::format("there is no node \"{}\" to edit", name));
        }
        // The node leaves its list before it is put back, so a written `index` counts among its
        // remaining siblings: in A, B, C, an edit of C with index 0 gives C, A, B. Without an
        // index it returns to its old place.
        Json edited = std::move(slot->Node());
        slot->list->erase(slot->index);
        if (changes.contains("use")) {
            // A `use` inside an edit replaces the whole node except its name, so that later edits
            // can still find it.
            const Json keptName = edited.value("name", Json());
            edited = Expand(Text(changes.at("use")), here);
            edited["name"] = keptName;
        }
        // For `false` the node, already out of its list, is simply not put back.
        if (!IsRemoval(changes)) {
            Apply(edited, changes, here);
            Insert(*slot->list, std::move(edited), changes, slot->index);
        }
    }
}

} // namespace Bake
