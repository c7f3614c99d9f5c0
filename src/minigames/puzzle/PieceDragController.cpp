/*
 * Turns pointer events into the dragging of a puzzle piece. Begin picks the topmost free piece and
 * lifts it, Hold moves it with the pointer, and End or Pause lays it down and publishes the drop.
 * Events are ignored unless the controller is playing, and dragged is null while no piece is held.
 */
#include "minigames/puzzle/PieceDragController.h"

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Puzzle {

using namespace Revizidur::InputSystem::Pointer;

/// Its name in templates, where there are no namespaces.
using PuzzleDragController = PieceDragController;
NYRA_COMPONENT(PuzzleDragController)

void PieceDragController::Inject(Container& services) {
    services.Fill(dragEvent);
}

void PieceDragController::Initialize(Camera& camera) {
    gameCamera = camera;
    dragEvent->OnDrag().Subscribe(*this, [this](const PointerData& pointer) { OnDrag(pointer); });
}

void PieceDragController::Pause() {
    isPlaying = false;
    // OnDrag ignores the End event from now on, so the piece has to be let go here.
    OnDragEnd();
}

Piece* PieceDragController::PieceAt(Vec2 point) {
    Piece* top = nullptr;
    for (const Collider* collider : Physics::OverlapCircle(point, 0)) {
        auto* piece = collider->GetNode().Get<Piece>();
        if (piece != nullptr && !piece->IsInRightPosition() && (top == nullptr || piece->Order() > top->Order())) {
            top = piece;
        }
    }
    return top;
}

void PieceDragController::OnDrag(const PointerData& pointer) {
    if (!isPlaying) {
        return;
    }
    // A mouse can leave the window, but the piece must stay within reach.
    const Rect view = gameCamera->PixelRect();
    const Vec2 touch = gameCamera->ScreenToWorld(glm::clamp(pointer.position, view.Min(), view.Max()));
    if (pointer.state == PointerState::Begin) {
        OnDragBegin(touch);
    } else if (pointer.state == PointerState::End) {
        OnDragEnd();
    } else if (pointer.state == PointerState::Hold && dragged) {
        dragged->GetNode().SetLocalPosition(Vec3(touch + mousePositionOffset, 0));
    }
}

void PieceDragController::OnDragBegin(Vec2 touch) {
    dragged = PieceAt(touch);
    if (dragged) {
        dragged->SetOrder(Piece::LiftedOrder);
        // Keeps the grip where the piece was touched: if it lies at (2, 1) and is grabbed at (1.5,
        // 1), the offset is (0.5, 0), and a hold at (3, 2) puts it at (3.5, 2).
        mousePositionOffset = Vec2(dragged->GetNode().LocalPosition()) - touch;
    }
}

void PieceDragController::OnDragEnd() {
    // Cleared before the drop is published, so a subscriber that pauses the controller does not
    // drop the piece again.
    if (const Ref<Piece> piece = std::exchange(dragged, nullptr)) {
        piece->SetOrder();
        onDropPiece.Publish(piece);
    }
}

} // namespace Com::Pelvanto::Puzzle
