/*
 * Lets the player drag pieces about and tap the target. Drag events pick a piece up, move it and
 * drop it, with selectedPiece holding the one in hand, while clicks test the target. Picking up
 * and tapping both need isPlaying, which Pause clears. A successful tap runs OnComplete, which
 * ends play for good and finally calls the function given to Initialize.
 */
#include "minigames/organize/OrganizeController.h"

#include "content/touch/IClickEvent.h"
#include "content/touch/IDragEvent.h"
#include "platform/async/Wait.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Organize {

using namespace Revizidur::InputSystem::Pointer;

namespace {

constexpr double PauseBeforeHit = 0.1;
constexpr double PauseBeforeWin = 1;

} // namespace

NYRA_COMPONENT(OrganizeController)

void OrganizeController::Describe(Fields& fields) {
    fields.Required("pieces", pieces);
    fields.Required("target", target);
}

void OrganizeController::Inject(Container& services) {
    services.Fill(dragEvent, clickEvent);
}

void OrganizeController::Initialize(Camera& camera, std::function<void()> completion) {
    gameCamera = camera;
    onGameOver = std::move(completion);
    dragEvent->OnDrag().Subscribe(*this, [this](const PointerData& pointer) { OnDrag(pointer); });
    clickEvent->OnClick().Subscribe(*this, [this](const auto& tap) { OnClick(GetMouseWorldPosition(tap.position)); });
}

void OrganizeController::Pause() {
    isPlaying = false;
    // A held piece must be let go here, because the Hold branch moves selectedPiece without asking
    // isPlaying.
    OnDragEnd();
}

void OrganizeController::OnDrag(const PointerData& pointer) {
    const Vec2 point = GetMouseWorldPosition(pointer.position);
    if (pointer.state == PointerState::Begin && isPlaying) {
        OnDragBegin(point);
    } else if (pointer.state == PointerState::Hold && selectedPiece) {
        selectedPiece->GetNode().SetPosition(point + mousePositionOffset);
    } else if (pointer.state == PointerState::End) {
        OnDragEnd();
    }
}

void OrganizeController::OnDragBegin(Vec2 point) {
    OnDragEnd();
    selectedPiece = Piece::At(point);
    if (selectedPiece) {
        // Keeps the piece from jumping to the finger: gripped at (1.5, 1) while lying at (2, 1),
        // it stays 0.5 to the right of the finger throughout.
        mousePositionOffset = Vec2(selectedPiece->GetNode().Position()) - point;
        selectedPiece->SetDragging(true);
        onMove.Publish();
    }
}

void OrganizeController::OnDragEnd() {
    // Emptied in the same step, so a repeated call finds null and does not reorder the piece or
    // play its sound again.
    if (const Ref<Piece> piece = std::exchange(selectedPiece, nullptr)) {
        piece->SetDragging(false);
    }
}

void OrganizeController::OnClick(Vec2 point) {
    const bool isOnTarget = target->GetNode().Require<Collider>().Overlaps(point) && Piece::At(point) == nullptr;
    if (isPlaying && isOnTarget && target->IsUncovered()) {
        OnComplete().Forget();
    }
}

Task<> OrganizeController::OnComplete() {
    // From now on Play leaves isPlaying false, so a later change of state cannot revive the game
    // or bring a second completion.
    isTaken = true;
    Pause();
    std::ranges::for_each(pieces, [](const Ref<Piece>& piece) { piece->FadeOut(); });
    // The fades are not awaited: the hit starts 0.1 seconds into their 0.5.
    co_await Delay(PauseBeforeHit);
    co_await target->Hit();
    co_await Delay(PauseBeforeWin);
    onGameOver();
}

Vec2 OrganizeController::GetMouseWorldPosition(Vec2 screenPoint) const {
    return gameCamera->ScreenToWorld(screenPoint);
}

} // namespace Com::Pelvanto::Organize
