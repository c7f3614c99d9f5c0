#include "platform/ui/PageBook.h"
#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has the player turn the first page, on a copy of the book that stands in for it meanwhile.
class TurnPageMiniGameTutorialController final : public MiniGameTutorialController {
    static constexpr Vec2 LiftedCorner{364, -257};
    /// From the corner of the page to the fingertip, in the book's units.
    static constexpr Vec2 HandOffset{-55, 110};
    static constexpr float SweepTime = 2;

    void Teach(int number) override {
        if (number > 1) {
            return Complete();
        }
        const Ref book = &Find("BookPro").Require<PageBook>();
        auto& copy = CreateDummyView(book->GetNode()).Require<PageBook>();
        copy.LiftRightPage(LiftedCorner);
        HideUntilReset(book->GetNode());
        copy.OnFlip().Subscribe(ThisStep(), [this, book] {
            book->SetCurrentSheet(book->CurrentSheet() + 1);
            OnNext();
        });

        const Vec3 from(copy.BottomRightCorner() + HandOffset, 0);
        const Node& pages = copy.GetNode();
        Hand().Sweep(pages.ToWorld(from), pages.ToWorld({-from.x, from.y, 0}), SweepTime, Ease::OutQuad);
    }
};

NYRA_TUTORIAL(TurnPageMiniGame, TurnPageMiniGameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
