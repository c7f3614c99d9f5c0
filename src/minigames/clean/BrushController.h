#pragma once

#include "content/touch/IDragEvent.h"
#include "minigames/clean/CleanGameController.h"

namespace Com::Pelvanto::Clean {

/// Turns drags into strokes on the dirty thing, which is its node's first child.
class BrushController final : public Component {
public:
    void Inject(Container& services) override { services.Fill(dragEvent); }

    /// Starts listening to drags; they count from Play on.
    void Initialize(CleanGameController& controller, const std::string& sound);
    void Play() { isPlaying = true; }
    /// Ends the stroke under way.
    void Pause();

private:
    void OnDrag(const Revizidur::InputSystem::Pointer::PointerData& pointer) const;

    Service<Revizidur::InputSystem::Pointer::IDragEvent> dragEvent;
    Ref<CleanGameController> image;
    bool isPlaying = false;
};

} // namespace Com::Pelvanto::Clean
