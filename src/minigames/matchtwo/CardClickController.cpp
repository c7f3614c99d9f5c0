/*
 * Turns a tap on the screen into a click on a card. The tap is mapped into the world, tested
 * against the colliders within a small radius, and handed to the card of the nearest one. Until
 * Play is called, and again after Pause, taps are dropped.
 */
#include "minigames/matchtwo/CardClickController.h"

#include "content/touch/IClickEvent.h"
#include "minigames/matchtwo/Card.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::MatchTwo {

namespace {

constexpr float FingerRadius = 0.2F;

} // namespace

NYRA_COMPONENT(CardClickController)

void CardClickController::Describe(Fields& fields) {
    fields.Required("gameCamera", gameCamera);
}

void CardClickController::Inject(Container& services) {
    services.Fill(clickEvent);
}

void CardClickController::OnCreate() {
    clickEvent->OnClick().Subscribe(*this, [this](const auto& pointer) { OnClick(pointer.position); });
}

void CardClickController::OnClick(Vec2 screenPoint) const {
    const Vec2 point = gameCamera->ScreenToWorld(screenPoint);
    const std::vector<Collider*> hits = Physics::OverlapCircle(point, FingerRadius);
    // Has to come before the search below, which needs at least one hit.
    if (!isPlaying || hits.empty()) {
        return;
    }
    // Where the circle touches two cards, the one with the closer centre wins, say 0.6 away
    // against 0.9.
    const auto distance = [point](const Collider* hit) { return glm::distance(point, hit->Bounds().Center()); };
    if (Card* card = std::ranges::min(hits, {}, distance)->GetNode().Get<Card>()) {
        card->Click();
    }
}

} // namespace Com::Pelvanto::MatchTwo
