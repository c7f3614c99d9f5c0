/*
 * Turns changes of a component's enabled flag or its node's activity into callbacks, and skips
 * those that change nothing.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace Platform {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && node != nullptr) {
        node->TouchLayout();
        Refresh();
    }
}

void Component::DestroyComponent() {
    World::Get().DestroyLater(*this);
}

void Component::Refresh() {
    if (!created && !dying && node->IsActive()) {
        // Set before the call, so that a Refresh from within OnCreate does not create it again.
        created = true;
        Log::Guarded([this] { OnCreate(); });
    }
    const bool wanted = created && !dying && IsActiveAndEnabled();
    if (std::exchange(running, wanted) == wanted) {
        return;
    }
    if (wanted) {
        World::Get().Enlist(*this);
    }
    Log::Guarded([&] { wanted ? OnEnable() : OnDisable(); });
}

} // namespace Platform
