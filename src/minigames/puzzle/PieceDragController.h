#pragma once

#include "content/touch/IDragEvent.h"
#include "minigames/puzzle/Piece.h"

namespace Platform {
class Camera;
}

namespace Com::Pelvanto::Puzzle {

/// The root of a puzzle's template: lets the player drag the pieces below it that are not locked yet.
class PieceDragController final : public Component {
public:
    void Inject(Container& services) override;

    /// Starts listening to drags; they count from Play on.
    void Initialize(Camera& camera);
    void Play() { isPlaying = true; }
    /// Drops the piece that is being dragged.
    void Pause();

    const Subject<Ref<Piece>>& OnDropPiece() const { return onDropPiece; }

    /// The topmost free piece at a point of the world, or null.
    static Piece* PieceAt(Vec2 point);

private:
    void OnDrag(const Revizidur::InputSystem::Pointer::PointerData& pointer);
    void OnDragBegin(Vec2 touch);
    void OnDragEnd();

    Service<Revizidur::InputSystem::Pointer::IDragEvent> dragEvent;
    Ref<Camera> gameCamera;
    bool isPlaying = false;
    Ref<Piece> dragged;
    Vec2 mousePositionOffset{0};
    Subject<Ref<Piece>> onDropPiece;
};

} // namespace Com::Pelvanto::Puzzle
