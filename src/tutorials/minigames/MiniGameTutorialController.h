#pragma once

#include "platform/render/Camera.h"
#include "tutorials/overlay/BaseTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// A tutorial that shows, with the hand alone, what to do in a mini-game that is already playing.
class MiniGameTutorialController : public BaseTutorialController {
protected:
    /// Takes the steps from 1 on. Step 0 puts the pause button away.
    virtual void Teach(int number) = 0;

    static const Camera& GameCamera() { return Find("GameCamera").Require<Camera>(); }

private:
    void Step(int number) final;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
