#pragma once

#include "platform/render/Camera.h"
#include "tutorials/overlay/BaseTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// A tutorial that shows, with the hand alone, what to do in a mini-game that is already playing.
class MiniGameTutorialController : public BaseTutorialController {
protected:
    /// Takes the steps from 1 on. Step 0 puts the pause button away.
    virtual void Teach(int number) = 0;

    /// Where the overlay shows a node of the game's world.
    Vec3 OnOverlay(const Node& node) const { return ToOverlay(Find("GameCamera").Require<Camera>(), node.Position()); }

    /// Covers a button with a copy. A tap on that is passed on to the button, and leads to the next step.
    void OfferCopyOf(Button& button);

private:
    void Step(int number) final;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
