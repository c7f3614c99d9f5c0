/*
 * Teaches in two steps while it holds the game's game-over callback. Step 1 puts the lesson's own
 * callback in its place and shows a sweep; a correct rotation leads, after a pause, to step 2,
 * which points at the spot. The callback put in place then moves on to the final step, which
 * completes the lesson and calls the one held back.
 */
#include "minigames/globe/GlobeRotateController.h"
#include "platform/async/Wait.h"
#include "tutorials/minigames/MiniGameTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has the player spin the globe and then tap the spot. It holds the game's win back until then.
class GlobePointMiniGameTutorialController final : public MiniGameTutorialController {
    static constexpr Vec2 SweepFrom{450, 240};
    static constexpr Vec2 SweepTo{-500, -340};
    static constexpr float SweepTime = 2;
    static constexpr double TimeToSettle = 1;

    void Teach(int number) override {
        if (number == 1) {
            ShowSpin();
        } else if (number == 2) {
            PointAt(Find("GlobePivot").Child(0).Child(1).Child(1), GameCamera());
        } else {
            Complete();
            // Comes after Complete, so the win is reported once the lesson is over. The field
            // still has the callback, as the reset action works on a copy of its own.
            onGameOver();
        }
    }

    void ShowSpin() {
        const Ref globe = &Find("GlobePivot").Require<Globe::GlobeRotateController>();
        onGameOver = globe->ExchangeGameOver(Guard([this] { OnNext(); }));
        OnReset([globe, held = onGameOver] {
            if (globe) {
                globe->ExchangeGameOver(held);
            }
        });

        Hand().Sweep(ToOverlay(SweepFrom), ToOverlay(SweepTo), SweepTime, Ease::OutQuad);
        globe->OnRotated().Subscribe(ThisStep(), [this] { Hand().Hide(); });
        // The wait belongs to the step. If the rotation were reported twice, the first wait to run
        // out would end the step and drop the other.
        globe->OnCorrectRotated().Subscribe(
            ThisStep(), [this] { After(ThisStep(), TimeToSettle, Clock::Scaled, [this] { OnNext(); }); });
    }

    std::function<void()> onGameOver;
};

NYRA_TUTORIAL(GlobePointMiniGame, GlobePointMiniGameTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
