#pragma once

#include "content/touch/PointerData.h"
#include "platform/async/Subject.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
class SphereRenderer;
} // namespace Platform
namespace Revizidur::AudioSystem {
class ISoundController2d;
}
namespace Revizidur::InputSystem::Pointer {
class IClickEvent;
class IDragEvent;
} // namespace Revizidur::InputSystem::Pointer

namespace Com::Pelvanto::Globe {

/// Spins the globe under sideways drags, and wins on a tap on the marked spot.
class GlobeRotateController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(std::function<void()> gameOver);
    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }

    /// Replaces what a tap on the spot does, and gives what it did before.
    std::function<void()> ExchangeGameOver(std::function<void()> action) {
        return std::exchange(onGameOver, std::move(action));
    }
    /// At every step of a drag, until the spot has been brought to the front.
    const Subject<>& OnRotated() const { return onRotated; }
    /// When a drag ends with the spot at the front. From then on drags do nothing.
    const Subject<>& OnCorrectRotated() const { return onCorrectRotated; }

private:
    void OnUpdate() override;
    void OnDrag(const Revizidur::InputSystem::Pointer::PointerData& pointer);
    void OnDragEnd();
    void OnClick(Vec2 screenPoint);
    bool HitsTarget(Vec2 screenPoint) const;
    void TurnToTarget();

    Ref<Camera> gameCamera;
    /// Leans, and shakes on a miss.
    Ref<Node> globe;
    /// Turns about its own y axis.
    Ref<Node> body;
    Ref<SphereRenderer> sphere;
    Ref<Node> target;
    /// Where the spot is on the map, from (0, 0) at its bottom left to (1, 1), and how large, in world units.
    Vec2 targetOnMap;
    float targetRadius = 0.3F;
    /// Degrees a second gained for each world unit that the finger travels, and the rate at which they are lost.
    float speed = 150;
    float damping = 5;

    Service<Revizidur::InputSystem::Pointer::IDragEvent> dragEvent;
    Service<Revizidur::InputSystem::Pointer::IClickEvent> clickEvent;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;

    std::function<void()> onGameOver;
    Subject<> onRotated;
    Subject<> onCorrectRotated;
    Vec3 prevPos;
    float spin = 0;
    bool isPlaying = false;
    bool isCorrectRotated = false;
};

} // namespace Com::Pelvanto::Globe
