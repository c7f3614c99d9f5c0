#pragma once

#include "tutorials/overlay/BaseTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// A tutorial of the home screen. The popups that it leads to close the overlay, and it goes on when they let it back.
class HomeTutorialController : public BaseTutorialController {
protected:
    /// Brings the overlay back above whatever is open, and ends the step.
    Task<> Reopen(Lifetime& stepLifetime);
};

} // namespace Com::Pelvanto::Nyra::Tutorial
