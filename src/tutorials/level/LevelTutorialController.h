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
    /// Keeps an instruction clear of Skip in the top corner.
    static constexpr Vec2 BesideSkip{70, 300};

    static Gameplay::BaseGameManager& Level();
    static Gameplay::CameraManager& LevelCamera();

    /// Hides Pause and the timer, and keeps taps and drags off the level, so that the picture stays under the copies.
    void TakeOverLevel();
    /// Makes nothing findable but what OfferObject offers.
    void SwitchOffTargets();
    /// Fades or restores all the names but the first.
    void DimLaterNames(bool dim);
    /// Puts a copy of the object on the overlay. A tap on it is a find, and ends the step.
    Button& OfferObject(Gameplay::HiddenObjectView& view, const Camera& camera);

    /// A step that lets an animation play for so many seconds.
    void Watch(double seconds);
    /// A step in which the heroine says something and waits for Next.
    void Announce(std::string_view tag);
    /// Ends the tutorial, and goes on to teach zooming and panning.
    void CompleteWithGestures() const;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
