/*
 * Decides whether a controller must run by comparing a snapshot of its inputs with the present
 * ones.
 */
#include "platform/ui/LayoutController.h"

#include "platform/scene/Fields.h"
#include "platform/ui/Layout.h"

namespace Platform {

bool LayoutController::IsStale() const {
    return arrangedFor != CurrentInputs();
}

void LayoutController::MarkFresh() {
    arrangedFor = CurrentInputs();
}

void LayoutController::OnEnable() {
    // Without a snapshot the controller counts as stale, so it runs after every enabling.
    arrangedFor.reset();
    Layout::Get().Add(*this);
}

void LayoutController::OnDisable() {
    Layout::Get().Remove(*this);
}

LayoutController::Inputs LayoutController::CurrentInputs() const {
    const Node& node = GetNode();
    // The parent's size matters only to controllers that size their own node.
    const Node* parent = SizesOwnNode() ? node.Parent() : nullptr;
    return {node.LayoutRevision(), node.Size(), parent ? parent->Size() : Vec2{}};
}

} // namespace Platform
