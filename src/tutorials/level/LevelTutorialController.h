#pragma once

#include "tutorials/overlay/BaseTutorialController.h"

namespace Com::Pelvanto::Nyra::Gameplay {
class BaseGameManager;
class CameraManager;
class HiddenObjectView;
} // namespace Com::Pelvanto::Nyra::Gameplay

namespace Com::Pelvanto::Nyra::Tutorial {

/// What the tutorials inside a level have in common. All that it changes is put back when the tutorial ends.
class LevelTutorialController : public BaseTutorialController {
protected:
    static Gameplay::BaseGameManager& Level();
    static Gameplay::CameraManager& LevelCamera();

    /// Hides Pause and the timer.
    void TakeOverLevel();
    /// Makes nothing findable but what OfferObject offers.
    void SwitchOffTargets();
    /// Fades all the names but the first, for this step.
    void DimLaterNames();
    /// Points at a copy of the object. A tap on it is a find, and ends the step.
    Button& OfferObject(Gameplay::HiddenObjectView& view, const Camera& camera);

    /// Ends the tutorial, and goes on to teach zooming and panning.
    void CompleteWithGestures() const;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
