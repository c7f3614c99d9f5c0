/*
 * ShowHint clears what is left of an earlier hint, gives the camera the icon to follow and starts
 * the flight; the rings appear halfway through it and stay until HideHint. The lifetime owns the
 * flight, its timer and its tween, so resetting it ends them together. The follower is set while
 * the camera is on loan, and both the landing and HideHint take it out before they release the
 * camera, so that this happens once.
 */
#include "gameplay/effects/HintView.h"

#include "gameplay/camera/CameraManager.h"
#include "gameplay/effects/CircleEffect.h"
#include "gameplay/hud/HintButtonView.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

/// From the button to the point through which the flight curves.
constexpr Vec2 Swing{-3, 3};
constexpr float FlightSpeed = 10;
constexpr float LeastDiameter = 0.6F;

} // namespace

/// Its name in templates, where the top bar has the plain one.
using LevelHintView = HintView;
NYRA_COMPONENT(LevelHintView)

void HintView::Describe(Fields& fields) {
    fields.Required("activeHints", activeHints);
    fields.Required("icon", icon);
    fields.Required("iconImage", iconImage);
    fields.Required("hintButton", hintButton);
}

void HintView::ShowHint(CameraManager& camera, std::vector<Rect> bounds) {
    HideHint();
    // Has to come before AnimateIcon, which finds the button's place in the world through the
    // follower.
    follower = camera;
    camera.FollowObject(*icon);
    AnimateIcon(std::move(bounds)).OwnedBy(hint);
}

void HintView::HideHint() {
    hint.Reset();
    if (const Ref<CameraManager> camera = std::exchange(follower, nullptr)) {
        camera->StopFollow(camera->GetCamera().GetNode().Position());
    }
    for (const Ref<CircleEffect>& circle : activeHints) {
        circle->SetActive(false);
    }
    iconImage->SetActive(false);
}

Task<> HintView::AnimateIcon(std::vector<Rect> bounds) {
    const Vec2 start = follower->GetCamera().ScreenToWorld(hintButton->GetScreenPosition());
    const Vec2 corner = start + Swing;
    // The list must hold at least one rectangle, since at() throws on an empty one.
    const Vec2 end = bounds.at(0).Center();
    // Both legs are measured as straight lines. The swing is about 4.24 long, so with 5.76 more to
    // the object the flight takes 1 second.
    const float seconds = (glm::length(Swing) + glm::distance(corner, end)) / FlightSpeed;

    // Switched off for the jump, which would else leave a trail.
    icon->SetActive(false);
    icon->SetPosition(start);
    iconImage->SetActive(true);
    icon->SetActive(true);

    After(hint, seconds / 2, Clock::Scaled, [this, bounds] { ShowCircles(bounds); });
    co_await Tweens::Path(*icon, {Vec3(corner, 0), Vec3(end, 0)}, seconds).OwnedBy(hint);
    iconImage->SetActive(false);
    if (const Ref<CameraManager> camera = std::exchange(follower, nullptr)) {
        camera->StopFollow(end);
    }
}

void HintView::ShowCircles(const std::vector<Rect>& bounds) const {
    for (size_t i = 0; i < bounds.size(); ++i) {
        // Needs as many circles as rectangles, or at() throws. An object of 0.2 by 0.4 still gets
        // a radius of 0.3.
        activeHints.at(i)->Show(bounds[i].Center(), std::max({bounds[i].width, bounds[i].height, LeastDiameter}) / 2);
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
