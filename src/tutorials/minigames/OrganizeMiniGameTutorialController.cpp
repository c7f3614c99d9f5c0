#include "minigames/organize/OrganizeController.h"
#include "minigames/organize/Piece.h"
#include "minigames/organize/TargetPiece.h"
#include "platform/async/FrameLoop.h"
#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Shows how to drag a thing aside, waits until the heap is cleared, and points at what lay under it.
class OrganizeMiniGameTutorialController final : public MiniGameTutorialController {
    static constexpr Vec2 SweepTo{980, 280};
    static constexpr float SweepTime = 1.5F;

    void Teach(int number) override {
        if (number == 1) {
            ShowDrag();
        } else if (number == 2) {
            AwaitClearing();
        } else if (number == 3) {
            ShowTarget();
        } else {
            Complete();
        }
    }

    void ShowDrag() {
        heap = Find("Story_1_Episode_1_Organize(Clone)").Require<Organize::OrganizeController>();
        heap->OnMove().Subscribe(ThisStep(), [this] { OnNext(); });
        const Vec3 topPiece = ToOverlay(GameCamera(), heap->Pieces().back()->GetNode().Position());
        Hand().Sweep(topPiece, ToOverlay(SweepTo), SweepTime, Ease::InQuad);
    }

    void AwaitClearing() {
        ShowSkipButton(false);
        FrameLoop::Get().On(Phase::LateUpdate).Subscribe(ThisStep(), [this] {
            // The hand will point at the middle, so a piece left there would take the tap that the lesson asks for.
            const Organize::TargetPiece& target = heap->Target();
            if (target.IsUncovered() && Organize::Piece::At(Vec2(target.GetNode().Position())) == nullptr) {
                OnNext();
            }
        });
    }

    void ShowTarget() {
        heap->Target().OnHit().Subscribe(ThisStep(), [this] { OnNext(); });
        PointAt(heap->Target().GetNode(), GameCamera());
    }

    Ref<Organize::OrganizeController> heap;
};

NYRA_TUTORIAL(Organize, OrganizeMiniGameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
