/*
 * Turns a JSON description into a tree of nodes and components in two passes. The first recurses
 * through the maps, makes each node, applies its own keys and queues its components unread. The
 * second goes through that queue and fills in the components' fields, by which time the whole tree
 * exists for them to refer to. Both passes move the shared ReadContext along, so that errors name
 * the right place and lookups start from the right node.
 */
#include "platform/scene/TemplateReader.h"

#include "platform/scene/Fields.h"

#include <array>

namespace Platform {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec4 corners;
};

// The corners are min x, min y, max x, max y, with y growing upwards: "stretch-top" runs from x 0
// to x 1 at y 1. An axis whose min and max differ is a stretched one.
const auto NamedAnchors = std::to_array<NamedAnchor>({
    {"center", {0.5, 0.5, 0.5, 0.5}},
    {"top", {0.5, 1, 0.5, 1}},
    {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},
    {"right", {1, 0.5, 1, 0.5}},
    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretch-top", {0, 1, 1, 1}},
    {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}},
    {"stretch-right", {1, 0, 1, 1}},
    {"stretch-x", {0, 0.5, 1, 0.5}},
    {"stretch-y", {0.5, 0, 0.5, 1}},
});

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// What a node's map holds besides its own keys.
bool IsNotNodeKey(std::string_view key) {
    return IsComponentKey(key) || key == "children" || key == "prototypes";
}

/// A node's own keys, which are those in lower case.
struct NodeKeys {
    std::string name;
    Json anchor;
    std::optional<Vec2> pivot;
    Vec3 at{0};
    Vec2 size{0};
    std::optional<Vec4> inset;
    Vec3 scale{1};
    Json rotation;
    std::optional<Layer> layer;
    bool active = true;

    void Describe(Fields& fields) {
        fields.Optional("name", name);
        fields.Optional("anchor", anchor);
        fields.Optional("pivot", pivot);
        fields.Optional("at", at);
        fields.Optional("size", size);
        fields.Optional("inset", inset);
        fields.Optional("scale", scale);
        fields.Optional("rotation", rotation);
        fields.Optional("layer", layer);
        fields.Optional("active", active);
    }

    void ApplyTo(Node& node, ReadContext& context) const {
        node.SetName(name);
        node.SetLayer(layer);
        node.SetActive(active);
        node.SetLocalPosition(at);
        node.SetLocalScale(scale);
        if (!rotation.is_null()) {
            // A plain number turns the node about z alone, since the mask clears x and y; any
            // other form keeps all three angles.
            node.SetLocalAngles(ReadAs<Vec3>(rotation, context) * (rotation.is_number() ? Vec3(0, 0, 1) : Vec3(1)));
        }
        const Vec4 corners = ReadAnchor(context);
        const Vec2 min(corners.x, corners.y);
        const Vec2 max(corners.z, corners.w);
        node.SetAnchors(min, max);
        // Without a pivot of its own, a node with a named anchor takes the middle of it:
        // "stretch-top" (0, 1, 1, 1) gives (0.5, 1). An anchor in numbers, or none, gives the
        // centre.
        node.SetPivot(pivot.value_or(anchor.is_string() ? (min + max) / 2.0F : Vec2(0.5F)));
        node.SetSizeDelta(size);
        // Comes last, because it reads back the anchors and offsets that result from the calls
        // above.
        ApplyInset(node);
    }

    Vec4 ReadAnchor(ReadContext& context) const {
        if (!anchor.is_string()) {
            return anchor.is_null() ? Vec4(0.5F) : ReadAs<Vec4>(anchor, context);
        }
        const auto* named = std::ranges::find(NamedAnchors, anchor.get_ref<const std::string&>(), &NamedAnchor::name);
        if (named == NamedAnchors.end()) {
            context.Fail("there is no anchor " + anchor.dump());
        }
        return named->corners;
    }

    /// Along a stretched axis the inset alone places the edges, whatever size came with a used template.
    void ApplyInset(Node& node) const {
        const Vec4 edges = inset.value_or(Vec4(0));
        const glm::bvec2 stretched = glm::notEqual(node.AnchorMin(), node.AnchorMax());
        // The inset is left, top, right, bottom, and mix takes its second value only on stretched
        // axes. Stretched both ways at 0, 0, an inset of 10, 20, 30, 40 gives a min offset of (10,
        // 40) and a max offset of (-30, -20).
        node.SetOffsets(glm::mix(node.OffsetMin(), Vec2(at) + Vec2(edges.x, edges.w), stretched),
                        glm::mix(node.OffsetMax(), Vec2(at) - Vec2(edges.z, edges.y), stretched));
    }
};

} // namespace

/// Makes every node and component first and reads the fields afterwards, so that a field can refer to any of them.
class TemplateReader {
public:
    explicit TemplateReader(ReadContext& context) : context(context) {}

    std::shared_ptr<Node> Read(const Json& json) {
        std::shared_ptr<Node> root = ReadNode(json);
        for (Unread& entry : unread) {
            ReadFields(entry);
        }
        // The context may outlive this reading, so it must not keep raw pointers into a tree that
        // now belongs to the caller.
        context.node = nullptr;
        context.prototypeHolders.clear();
        return root;
    }

private:
    // A component waiting for the second pass. It points into the caller's JSON, which must stay
    // alive and unchanged until Read returns.
    struct Unread {
        Component* component;
        std::string name;
        const Json* json;
        std::string_view source;
        std::vector<Node*> prototypeHolders;
    };

    std::unique_ptr<Node> ReadNode(const Json& json) {
        if (!json.is_object()) {
            context.Fail("a node must be a map");
        }
        // Opened after the check above, so a value that is not a map is reported at the place of
        // the node around it.
        const ReadContext::Step step(context, {}, SourceOf(json));
        auto node = std::make_unique<Node>();
        for (auto member = json.begin(); member != json.end(); ++member) {
            if (IsComponentKey(member.key())) {
                AddComponent(*node, member.key(), *member);
            }
        }
        NodeKeys own;
        Fields::Of(own).ReadFrom(json, context, &IsNotNodeKey);
        own.ApplyTo(*node, context);

        for (const Json& child : ListAt(json, "children")) {
            node->Adopt(ReadNode(child));
        }
        // Children are read before this push, as they reach the node through their parent. A
        // prototype is only put in a list and not adopted, so its components need the holder to
        // search outwards.
        holders.push_back(node.get());
        for (const Json& prototype : ListAt(json, "prototypes")) {
            node->prototypes.push_back(ReadNode(prototype));
        }
        holders.pop_back();
        return node;
    }

    const Json& ListAt(const Json& json, const char* key) const {
        static const Json none;
        const Json& list = json.contains(key) ? json.at(key) : none;
        if (!list.is_array() && !list.is_null()) {
            context.Fail(fmt::format("\"{}\" must be a list", key));
        }
        return list;
    }

    /// A second component of one class is written "Name#2".
    void AddComponent(Node& node, const std::string& key, const Json& json) {
        // "Name#2" is looked up as "Name"; without a '#', find gives npos and substr keeps the
        // whole key.
        std::unique_ptr<Component> component = Registry::Make(key.substr(0, key.find('#')));
        if (!component) {
            context.Fail("there is no component " + key);
        }
        // The holders are copied, since the stack will have been unwound by the time the fields
        // are read. The full key goes along, so that an error tells "Name#2" from "Name".
        unread.push_back({&node.Attach(std::move(component)), key, &json, context.source, holders});
    }

    void ReadFields(Unread& entry) {
        const ReadContext::Step step(context, entry.name, entry.source);
        context.node = &entry.component->GetNode();
        context.prototypeHolders = std::move(entry.prototypeHolders);
        bool enabled = true;
        Fields fields = Fields::Of(*entry.component);
        // Added to the component's own fields, so every component accepts this key. It is applied
        // only after all the fields are read, and is true when left out.
        fields.Optional("enabled", enabled);
        fields.ReadFrom(*entry.json, context);
        entry.component->SetEnabled(enabled);
    }

    ReadContext& context;
    std::vector<Unread> unread;
    std::vector<Node*> holders;
};

std::shared_ptr<Node> ReadTemplate(const Json& root, ReadContext& context) {
    return TemplateReader(context).Read(root);
}

} // namespace Platform
