#include "minigames/matchtwo/MatchTwoManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/World.h"
#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using MatchTwo::Card;

/// Points at the two cards of a pair in turn, until the player has matched them.
class FindTwoMiniGameTutorialController final : public MiniGameTutorialController {
    static constexpr int LastStep = 3;
    /// A little longer than the game takes to mark a pair as found.
    static constexpr double TimeToJudge = 0.45;

    void Teach(int number) override {
        if (number >= LastStep) {
            return Complete();
        }
        const std::vector<Ref<Card>>& cards = Ref(World::Get().FindFirst<MatchTwo::MatchTwoManager>())->Cards();
        const Ref<Card> first = cards.at(0);
        const auto partner = std::find_if(cards.begin() + 1, cards.end(),
                                          [&first](const Ref<Card>& card) { return card->Id() == first->Id(); });
        const Ref<Card> card = number == 1 ? first : cards.at(partner - cards.begin());
        PointAt(card->GetNode(), GameCamera());
        card->OnClick().Subscribe(ThisStep(), [this, number] {
            Hand().Hide();
            After(ThisStep(), TimeToJudge, Clock::Scaled, [this, number] { GoTo(number == 1 ? 2 : 1); });
        });
        FrameLoop::Get().On(Phase::LateUpdate).Subscribe(ThisStep(), [this, card] {
            if (card->IsFound()) {
                GoTo(LastStep);
            }
        });
    }
};

NYRA_TUTORIAL(FindTwoMiniGame, FindTwoMiniGameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
