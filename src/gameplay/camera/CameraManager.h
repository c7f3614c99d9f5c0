#pragma once

#include "content/touch/IDragEvent.h"
#include "content/touch/IZoomEvent.h"
#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class BaseGameManager;

/// Lets the player pan and zoom within the picture, and lets a hint lead the view for a while.
class CameraManager final : public Component {
public:
    /// The closest zoom, as an orthographic size.
    static constexpr float MinZoom = 1.5F;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Shows as much of the picture as fits, and begins to listen to gestures.
    void Initialize(const BaseGameManager& manager, const Rect& holderBounds);
    /// Back to the first view, at once.
    void ResetCamera();
    /// Glides back to the widest view.
    void ZoomOut() { targetOrthographicSize = maxZoom; }
    /// Zooms out and goes after `target`. The player has no say until StopFollow.
    void FollowObject(Node& target);
    /// Glides to centre on that point, and gives the view back to the player.
    void StopFollow(Vec2 endPosition);

    Camera& GetCamera() const { return *cam; }

    /// What the view approaches in every frame, as far as the picture allows.
    Vec2 targetPosition{0};
    float targetOrthographicSize = 0;

private:
    void OnUpdate() override;

    void Fit();
    bool TakesGestures() const;
    void OnDrag(const Revizidur::InputSystem::Pointer::PointerData& pointer);
    void OnZoom(const Revizidur::InputSystem::Pointer::ZoomData& zoom);

    Task<> Follow(Ref<Node> target);
    Task<> MoveToBounds(Vec2 endPosition);
    /// Whether the point lies outside the follow window: the upper right quarter of the view.
    bool CheckFollowObjectBounds(Vec2 point) const;

    Vec2 Position() const;
    /// The nearest place to `position` that keeps the view within the picture.
    Vec2 CheckBounds(Vec2 position) const;
    void MoveTo(Vec2 position);
    void StepTowards(Vec2 point, float speed);

    Ref<Camera> cam;
    float zoomSpeed = 0.2F;
    float positionLerpSpeed = 14;
    Service<Revizidur::InputSystem::Pointer::IDragEvent> dragEvent;
    Service<Revizidur::InputSystem::Pointer::IZoomEvent> zoomEvent;

    Ref<const BaseGameManager> baseGameManager;
    Rect pictureBounds;
    Rect bounds;
    /// The shape of the view that `bounds` was fitted to; the window can be resized.
    float fittedAspect = 0;
    float maxZoom = 0;
    /// Where the template puts the camera, and where the first view is centred unless the level needs it elsewhere.
    Vec2 placed{0};
    Vec2 startPos{0};
    /// The point of the world under the finger, while one drags.
    std::optional<Vec2> grabbed;
    bool isFollowing = false;
    Lifetime following;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
