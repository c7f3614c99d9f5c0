/*
 * Passes drag points inside the picture to it as paint and ends the stroke elsewhere, but only
 * between Play and Pause.
 */
#include "minigames/clean/BrushController.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Clean {

using namespace Revizidur::InputSystem::Pointer;

NYRA_COMPONENT(BrushController)

void BrushController::Initialize(CleanGameController& controller, const std::string& sound) {
    image = controller;
    image->Initialize(sound);
    dragEvent->OnDrag().Subscribe(*this, [this](const PointerData& pointer) { OnDrag(pointer); });
}

void BrushController::Pause() {
    isPlaying = false;
    image->Interrupt();
}

void BrushController::OnDrag(const PointerData& pointer) const {
    if (!isPlaying) {
        return;
    }
    const bool isEnd = pointer.state == PointerState::End;
    if (!isEnd && image->Contains(pointer.position)) {
        image->Paint(pointer.position);
    } else {
        // Leaving the picture breaks the stroke, so coming back in elsewhere does not wipe a line
        // between the two points.
        image->EndPaint(isEnd);
    }
}

} // namespace Com::Pelvanto::Clean
