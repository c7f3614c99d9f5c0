/*
 * Plays a folder's opening as a flight, a pause and the unfolding of both halves, and its closing
 * in the reverse order. The two share targetPosition: Open stores the origin of the flight there
 * or clears it, and Close flies back only if there is one.
 */
#include "ui/popups/panels/AnimatedFile.h"

#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::PopupSystem {
namespace {

constexpr float MinTime = 0.1F;
constexpr float Pause = 0.05F;
constexpr float SnapDistance = 10;
constexpr float ShortDistance = 110;

} // namespace

NYRA_COMPONENT(AnimatedFile)

void AnimatedFile::Describe(Fields& fields) {
    fields.Optional("animationTime", animationTime);
    fields.Optional("openScale", openScale);
    fields.Optional("closeScale", closeScale);
    fields.Optional("openPositionY", openPositionY);
    fields.Required("leftPanel", leftPanel);
    fields.Required("rightPanel", rightPanel);
}

void AnimatedFile::ResetView() {
    leftPanel->ResetView();
    rightPanel->ResetView();
}

Task<> AnimatedFile::Open(std::optional<Vec3> position) {
    ResetView();
    Node& folder = GetNode();
    if (position) {
        folder.SetPosition(*position);
        // Setting a world position can leave a local depth; this drops it and keeps x and y.
        folder.SetLocalPosition(Vec3(Vec2(folder.LocalPosition()), 0));
        folder.SetLocalScale(closeScale);
        // Read back as an anchored position, the space the tweens work in. It must be set before
        // Move, which dereferences it.
        targetPosition = folder.AnchoredPosition();
        co_await Move(OpenPosition(), openScale);
    } else {
        folder.SetAnchoredPosition(OpenPosition());
        folder.SetLocalScale(openScale);
        // Forgets the origin of an earlier opening, so that Close does not fly there.
        targetPosition.reset();
    }
    co_await Delay(Pause);
    co_await WhenAll(leftPanel->Open(), rightPanel->Open());
}

Task<> AnimatedFile::Close() {
    co_await WhenAll(leftPanel->Close(), rightPanel->Close());
    co_await Delay(Pause);
    GetNode().SetAnchoredPosition(OpenPosition());
    if (targetPosition) {
        co_await Move(*targetPosition, closeScale);
    }
}

// Measures the whole flight, not the way left, so both directions choose the same timing.
Task<> AnimatedFile::Move(Vec2 position, float scale) {
    const float distance = glm::distance(*targetPosition, OpenPosition());
    const bool far = distance >= ShortDistance;
    const bool snaps = distance < SnapDistance || (far && animationTime <= 0);
    // With an animationTime of 0.5, a distance of 5 snaps and scales in 0.1 seconds, 60 moves in
    // 0.1 and 200 in 0.5. With an animationTime of 0, 200 snaps too.
    const float seconds = far && !snaps ? animationTime : MinTime;
    if (snaps) {
        GetNode().SetAnchoredPosition(position);
    } else {
        // Not awaited: it runs beside the scaling below, which takes as long.
        Tweens::AnchorMove(GetNode(), position, seconds);
    }
    co_await Tweens::Scale(GetNode(), scale, seconds);
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
