/*
 * Moves and zooms an orthographic camera over a picture, either towards targets set by gestures or
 * after a node. Until Initialize has run, OnUpdate returns at once. Gestures set targetPosition
 * and targetOrthographicSize, which OnUpdate approaches frame by frame; while isFollowing is set,
 * the tween and tasks owned by `following` move the camera instead. Both ways place it through
 * MoveTo, which keeps the view within bounds.
 */
#include "gameplay/camera/CameraManager.h"

#include "content/touch/PointerExtensions.h"
#include "gameplay/camera/BoundsClipper.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "ui/layout/Visibility.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using namespace Revizidur::InputSystem::Pointer;

namespace {

constexpr float MoveThreshold = 0.1F;
constexpr float ZoomLerpSpeed = 15;
constexpr float ZoomOutSeconds = 0.4F;
constexpr double SecondsBeforeFollow = 0.2;
constexpr float MostSecondsToCatchUp = 0.2F;
constexpr float FollowSpeed = 10;
constexpr float CatchUpSpeed = 15;

} // namespace

NYRA_COMPONENT(CameraManager)

void CameraManager::Describe(Fields& fields) {
    fields.Required("cam", cam);
    fields.Optional("zoomSpeed", zoomSpeed);
    fields.Optional("positionLerpSpeed", positionLerpSpeed);
}

void CameraManager::Inject(Container& services) {
    services.Fill(dragEvent, zoomEvent);
}

void CameraManager::Initialize(const BaseGameManager& manager, const Rect& holderBounds) {
    baseGameManager = manager;
    pictureBounds = holderBounds;
    placed = Position();
    Fit();
    dragEvent->OnDrag().Subscribe(*this, std::bind_front(&CameraManager::OnDrag, this));
    zoomEvent->OnZoom().Subscribe(*this, std::bind_front(&CameraManager::OnZoom, this));
}

void CameraManager::ResetCamera() {
    following.Reset();
    isFollowing = false;
    targetOrthographicSize = maxZoom;
    targetPosition = startPos;
    // The size comes first, because MoveTo fits the view into the bounds with the camera as it is
    // then.
    cam->SetOrthographicSize(maxZoom);
    MoveTo(startPos);
}

void CameraManager::FollowObject(Node& target) {
    following.Reset();
    grabbed.reset();
    isFollowing = true;
    Tweens::Number(following, cam->OrthographicSize(), maxZoom, ZoomOutSeconds, [this](float size) {
        cam->SetOrthographicSize(size);
        // A wider view can reach over the edge, so after each new size the camera is placed again
        // to correct that.
        MoveTo(Position());
    });
    Follow(target).OwnedBy(following);
}

// Also ends a zoom-out that is still running; the size reached by then becomes the target.
void CameraManager::StopFollow(Vec2 endPosition) {
    following.Reset();
    MoveToBounds(endPosition).OwnedBy(following);
}

void CameraManager::OnUpdate() {
    if (!baseGameManager) {
        return;
    }
    // A resize also ends a follow, since Fit resets the camera.
    if (cam->Aspect() != fittedAspect) {
        Fit();
    }
    const Vec2 position = Position();
    const float size = cam->OrthographicSize();
    if (!isFollowing) {
        const float elapsed = FrameLoop::Get().DeltaTime();
        // At 60 frames a second this covers a quarter of the remaining difference per frame, so
        // the zoom slows towards its target.
        cam->SetOrthographicSize(Lerp(size, targetOrthographicSize, ZoomLerpSpeed * elapsed));
        MoveTo(Lerp(position, targetPosition, positionLerpSpeed * elapsed));
    }
    if (isFollowing || Position() != position || cam->OrthographicSize() != size) {
        baseGameManager->CheckIsOnScreen();
    }
}

void CameraManager::Fit() {
    fittedAspect = cam->Aspect();
    const BoundsClipper::Framing framing =
        BoundsClipper::Frame(*cam, pictureBounds, baseGameManager->AlwaysInView(pictureBounds), placed);
    bounds = framing.bounds;
    maxZoom = framing.size;
    startPos = framing.start;
    ResetCamera();
    baseGameManager->CheckIsOnScreen();
}

bool CameraManager::TakesGestures() const {
    return baseGameManager->IsPlaying() && !isFollowing;
}

void CameraManager::OnDrag(const PointerData& pointer) {
    const bool grabs = pointer.state == PointerState::Begin || pointer.state == PointerState::Refresh;
    const bool counts = TakesGestures() && !PointerExtensions::IsPointerOverUIObject(pointer.position);
    const Vec2 underFinger = cam->ScreenToWorld(pointer.position);
    if (grabs) {
        // A touch that begins over the interface grabs nothing, so it does not pan even after
        // sliding onto the picture.
        grabbed = counts ? std::optional(underFinger) : std::nullopt;
    } else if (counts && grabbed && glm::distance(underFinger, *grabbed) > MoveThreshold) {
        // Brings the grabbed point back under the finger: grabbed at x 3 with the camera at 5, a
        // finger now over 4 gives the target 4, from where it is over 3 again.
        targetPosition = CheckBounds(Position() - (underFinger - *grabbed));
    }
    if (pointer.state == PointerState::End) {
        grabbed.reset();
    }
}

void CameraManager::OnZoom(const ZoomData& zoom) {
    if (TakesGestures() && !baseGameManager->DisableZoom()) {
        // A positive value zooms in: at the default speed of 0.2, a value of 5 takes size 4 to 3.
        const float size = cam->OrthographicSize() - zoom.value * zoomSpeed;
        targetOrthographicSize = size < MinZoom ? MinZoom : std::min(size, maxZoom);
    }
}

Task<> CameraManager::Follow(Ref<Node> target) {
    co_await Delay(SecondsBeforeFollow);
    // Leaving the loop does not clear isFollowing; that takes StopFollow or a reset.
    while (target) {
        const Vec2 point = target->Position();
        StepTowards(point, CheckFollowObjectBounds(point) ? CatchUpSpeed : FollowSpeed);
        co_await NextFrame();
    }
}

Task<> CameraManager::MoveToBounds(Vec2 endPosition) {
    float elapsed = 0;
    // Near the picture's edge the window may never come to hold the point, so time ends the loop
    // as well; at 15 units a second the view covers about 3 units.
    while (elapsed < MostSecondsToCatchUp && CheckFollowObjectBounds(endPosition)) {
        elapsed += FrameLoop::Get().DeltaTime();
        StepTowards(endPosition, CatchUpSpeed);
        co_await NextFrame();
    }
    targetPosition = endPosition;
    targetOrthographicSize = cam->OrthographicSize();
    // Cleared last, with both targets in place, so that OnUpdate does not head for an old target.
    isFollowing = false;
}

bool CameraManager::CheckFollowObjectBounds(Vec2 point) const {
    return !Rect::FromCorners(Position(), CameraExtensions::OrthographicBounds(*cam).Max()).Contains(point);
}

Vec2 CameraManager::Position() const {
    return cam->GetNode().Position();
}

Vec2 CameraManager::CheckBounds(Vec2 position) const {
    return CameraExtensions::KeptWithin(*cam, bounds, position);
}

void CameraManager::MoveTo(Vec2 position) {
    cam->GetNode().SetPosition(CheckBounds(position));
}

void CameraManager::StepTowards(Vec2 point, float speed) {
    MoveTo(MoveTowards(Position(), point, speed * FrameLoop::Get().DeltaTime()));
}

} // namespace Com::Pelvanto::Nyra::Gameplay
