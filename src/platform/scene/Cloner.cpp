/*
 * Copies a subtree of nodes in stages. CloneShape makes the nodes and components and notes which
 * copy stands for which original; Clone then copies the fields, whose references can go through
 * Remap; CloneInto puts the result under its parent, injects the services and only then refreshes
 * its activity. The notes are not cleared, so one Cloner serves one copying.
 */
#include "platform/scene/Cloner.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Registry.h"

namespace Platform {

Node& Instantiate(const Node& original, Node& parent, const InstantiateOptions& options) {
    return Cloner(options.services != nullptr ? *options.services : parent.Services())
        .CloneInto(original, parent, options);
}

Object* Cloner::Remap(Object* original) const {
    const auto found = copies.find(original);
    return found != copies.end() ? found->second : original;
}

std::unique_ptr<Node> Cloner::Clone(const Node& original) {
    std::unique_ptr<Node> copy = CloneShape(original);
    // The fields wait until the whole shape is there, since one may refer to a node or component
    // that comes later in the tree.
    for (const auto& [from, to] : components) {
        Fields::Of(*to).CopyFrom(Fields::Of(*from), *this);
    }
    return copy;
}

std::unique_ptr<Node> Cloner::CloneShape(const Node& original) {
    auto copy = std::make_unique<Node>(original.name);
    copies.emplace(&original, copy.get());
    copy->pose = original.pose;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->prototypes = original.prototypes;
    for (const auto& component : original.components) {
        // A component for which nothing is made is left out, and references to it go on pointing
        // at the original.
        if (auto made = Registry::MakeLike(*component)) {
            made->enabled = component->enabled;
            copies.emplace(component.get(), made.get());
            components.emplace_back(component.get(), made.get());
            copy->Attach(std::move(made));
        }
    }
    for (const auto& child : original.children) {
        copy->Adopt(CloneShape(*child));
    }
    return copy;
}

Node& Cloner::CloneInto(const Node& original, Node& parent, const InstantiateOptions& options) {
    Node& copy = parent.Adopt(Clone(original));
    copy.name += "(Clone)";
    copy.activeSelf = options.active.value_or(original.activeSelf);
    if (options.keepWorldPosition) {
        copy.TakePlace(original.Place());
    }
    try {
        for (const auto& [from, to] : components) {
            to->Inject(services);
        }
    } catch (...) {
        // Some components may lack their services by now, so the copy is given up whole.
        copy.activeSelf = false;
        copy.Destroy();
        throw;
    }
    copy.RefreshActive();
    return copy;
}

} // namespace Platform
