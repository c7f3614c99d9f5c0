/*
 * Combines the canvas groups from a node up to its root: alphas multiply, while a single group
 * that is not interactable settles the answer for all below it. Disabled groups count for nothing
 * in either.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(CanvasGroup)

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
}

float CanvasGroup::AlphaOf(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    // A group at 0.5 within another at 0.5 gives 0.25.
    return (group && group->IsEnabled() ? group->alpha : 1.0F) * (node.Parent() ? AlphaOf(*node.Parent()) : 1.0F);
}

bool CanvasGroup::AllowInteraction(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) {
        return false;
    }
    return node.Parent() == nullptr || AllowInteraction(*node.Parent());
}

} // namespace Platform
