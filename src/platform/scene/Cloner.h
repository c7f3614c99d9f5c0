#pragma once

#include "platform/scene/Instantiate.h"

#include <unordered_map>

namespace Platform {

/// One copying of a subtree. FieldTraits see it while their field is copied.
class Cloner {
public:
    explicit Cloner(Container& services) : services(services) {}

    Container& Services() const { return services; }

    /// The copy of `original`, or `original` itself when it lies outside the subtree.
    Object* Remap(Object* original) const;

private:
    friend class World;
    friend Node& Instantiate(const Node& original, Node& parent, const InstantiateOptions& options);

    std::unique_ptr<Node> Clone(const Node& original);
    std::unique_ptr<Node> CloneShape(const Node& original);
    Node& CloneInto(const Node& original, Node& parent, const InstantiateOptions& options);

    Container& services;
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace Platform
