/*
 * Turns raw finger and wheel events into actions that others can read or subscribe to. Values are
 * stored before anything is published, so a subscriber that reads the action sees the new state.
 */
#include "content/touch/TouchControls.h"

namespace Revizidur::NewInputSystem::TouchSystem {

void TouchControls::Enable() {
    // Later calls stop here; subscribing twice would publish each event twice.
    if (std::exchange(enabled, true)) {
        return;
    }
    Input::Get().OnFinger().Subscribe(listening, [this](const FingerEvent& event) { OnFinger(event); });
    Input::Get().OnWheel().Subscribe(listening, [this](float amount) {
        scroll.value = amount;
        scroll.performed.Publish();
    });
}

void TouchControls::OnFinger(const FingerEvent& event) {
    auto& position = positions[event.finger];
    auto& contact = contacts[event.finger];
    position.value = event.position;
    if (event.phase == FingerPhase::Moved) {
        position.performed.Publish();
    } else if (event.phase == FingerPhase::Pressed) {
        contact.value = true;
        contact.started.Publish();
        contact.performed.Publish();
    } else if (std::exchange(contact.value, false)) {
        // Reached only if the contact was down. Set before canceled is published, so its
        // subscribers can already ask WasInterrupted.
        interrupted = event.phase == FingerPhase::Cancelled;
        contact.canceled.Publish();
    }
}

} // namespace Revizidur::NewInputSystem::TouchSystem
