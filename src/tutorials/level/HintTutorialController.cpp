/*
 * Walks the player through spending one hint. Step 0 prepares the level and makes sure that there
 * is a hint to spend, step 1 has a copy of the hint button tapped, step 2 waits, and step 3 has
 * the object tapped, after which a hint is added and the tutorial completes. The view of the real
 * button is kept from step 0 on, because step 1 copies it and the reset action may show it again.
 */
#include "core/analytics/AnalyticsConstants.h"
#include "economy/balances/HintSystem.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/hud/HintButtonView.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/ui/Button.h"
#include "tutorials/level/LevelTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using AnalyticsSystem::AnalyticsConstants::AnalyticsTutorial;

/// Has the player use a hint and find what it shows, and then gives the hint back.
class HintTutorialController final : public LevelTutorialController {
public:
    explicit HintTutorialController(Economy::HintSystem& hintSystem) : hintSystem(hintSystem) {}

private:
    static constexpr std::string_view TaughtObject = "31";
    static constexpr double HintSeconds = 1.7;

    void Step(int number) override {
        switch (number) {
        case 0:
            return SetUp();
        case 1:
            return PressTheButton();
        case 2:
            DimLaterNames();
            // Each new step shows Skip again, so it is back in step 3 without a call there.
            ShowSkipButton(false);
            return Watch(HintSeconds);
        case 3:
            return TapTheObject();
        default:
            // Reached only after the tap of step 3. A skip goes another way and adds nothing.
            hintSystem.Add(1, AnalyticsTutorial);
            return Complete();
        }
    }

    void SetUp() {
        TakeOverLevel();
        SwitchOffTargets();
        hintButtonView = Find("HintButton").Require<Gameplay::HintButtonView>();
        hintButtonView->Show(false);
        // Once the hint is in use, the level itself brings the button back.
        OnReset([this] {
            // `step` still holds the number of the step in which the tutorial ended, so this is
            // true only if the end came while the button was waiting for its tap.
            if (hintButtonView && step == 1) {
                hintButtonView->Show(true);
            }
        });
        // A balance of 0 is raised to 1 so that step 1 has something to spend. With 1 or more,
        // nothing is added here.
        if (!hintSystem.HasAmount(1)) {
            hintSystem.Add(1, AnalyticsTutorial);
        }
        OnNext();
    }

    void PressTheButton() {
        Dim(true);
        Instruct("tutorial_hint_0");
        const Node& copy = OfferCopy(hintButtonView->GetNode()).GetNode();
        Fade(*Ref(copy.Find("HintAmount")), 0, ThisStep());
    }

    void TapTheObject() {
        Instruct("tutorial_hint_1");
        DimLaterNames();
        OfferObject(*Ref(Level().GetObject(TaughtObject)), LevelCamera().GetCamera());
    }

    Economy::HintSystem& hintSystem;
    Ref<Gameplay::HintButtonView> hintButtonView;
};

NYRA_TUTORIAL(Hint, HintTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
