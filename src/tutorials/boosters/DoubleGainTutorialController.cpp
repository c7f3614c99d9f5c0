#include "tutorials/boosters/BoosterTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has nothing to show, and so tells what the booster does.
class DoubleGainTutorialController final : public BoosterTutorialController {
public:
    explicit DoubleGainTutorialController(Manager::Progress::ProgressFeatureManager& progressFeatureManager)
        : BoosterTutorialController(progressFeatureManager, Economy::BoosterType::DoubleGain,
                                    "tutorial_double_gain_0") {}

private:
    void Demonstrate() override { Announce("tutorial_double_gain_1"); }
};

NYRA_TUTORIAL(DoubleGain, DoubleGainTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
