#pragma once

#include "minigames/organize/Piece.h"
#include "minigames/organize/TargetPiece.h"

namespace Platform {
class Camera;
}
namespace Revizidur::InputSystem::Pointer {
class IClickEvent;
class IDragEvent;
struct PointerData;
} // namespace Revizidur::InputSystem::Pointer

namespace Com::Pelvanto::Organize {

/// The root of a heap: lets the player drag its pieces aside, and tap the target once that is uncovered.
class OrganizeController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// `completion` is called once, when the target has been shown.
    void Initialize(Camera& camera, std::function<void()> completion);
    void Play() { isPlaying = !isTaken; }
    /// Drops the piece that is being dragged.
    void Pause();

    /// The last one starts on top.
    const std::vector<Ref<Piece>>& Pieces() const { return pieces; }
    TargetPiece& Target() const { return *target; }
    /// A piece has been picked up.
    const Subject<>& OnMove() const { return onMove; }

private:
    void OnDrag(const Revizidur::InputSystem::Pointer::PointerData& pointer);
    void OnDragBegin(Vec2 point);
    void OnDragEnd();
    void OnClick(Vec2 point);
    Task<> OnComplete();
    Vec2 GetMouseWorldPosition(Vec2 screenPoint) const;

    std::vector<Ref<Piece>> pieces;
    Ref<TargetPiece> target;
    Service<Revizidur::InputSystem::Pointer::IDragEvent> dragEvent;
    Service<Revizidur::InputSystem::Pointer::IClickEvent> clickEvent;
    Ref<Camera> gameCamera;
    std::function<void()> onGameOver;
    Subject<> onMove;
    Ref<Piece> selectedPiece;
    /// From the finger to the piece.
    Vec2 mousePositionOffset{0};
    bool isPlaying = false;
    bool isTaken = false;
};

} // namespace Com::Pelvanto::Organize
