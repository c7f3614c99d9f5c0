#pragma once

#include "platform/scene/Component.h"

namespace Platform {

struct InstantiateOptions {
    /// Overrides the original's active flag, before any component is created.
    std::optional<bool> active;
    /// Keeps the place, scale and size that a live original has in the world.
    bool keepWorldPosition = false;
    /// Injects from here, not from the container of the parent's scene.
    Container* services = nullptr;
};

/// Copies `original`, a template, a prototype or a live node, with all below it, to be the last child of `parent`.
/// References inside the subtree lead to the copies; those to the outside are kept. The copy has "(Clone)" after its
/// name, and is injected and, if active, created and enabled before this returns.
Node& Instantiate(const Node& original, Node& parent, const InstantiateOptions& options = {});

/// Copies the node of `original` and gives the copy's `T`.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Node& parent, const InstantiateOptions& options = {}) {
    return Instantiate(original.GetNode(), parent, options).template Require<T>();
}

} // namespace Platform
