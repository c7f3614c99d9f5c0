/*
 * Sweeps the hand back and forth across the middle of the screen and moves on as soon as the game
 * reports painting, which completes the lesson.
 */
#include "minigames/clean/CleanGameController.h"
#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Rubs to and fro until the player does.
class CleaningMiniGameTutorialController final : public MiniGameTutorialController {
    // In canvas units from the middle. The other end is its negative, so the hand covers 1000
    // units, from 500 to -500.
    static constexpr Vec2 SweepFrom{500, 0};
    static constexpr float SweepTime = 2;

    void Teach(int number) override {
        if (number > 1) {
            return Complete();
        }
        const auto& dirty = Find("BrushController").Child(0).Require<Clean::CleanGameController>();
        dirty.OnPainted().Subscribe(ThisStep(), [this] { OnNext(); });
        Hand().Sweep(ToOverlay(SweepFrom), ToOverlay(-SweepFrom), SweepTime, Ease::Linear, LoopType::Yoyo);
    }
};

NYRA_TUTORIAL(CleaningMiniGame, CleaningMiniGameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
