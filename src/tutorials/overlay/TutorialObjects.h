#pragma once

#include "platform/ui/Button.h"
#include "tutorials/overlay/HandView.h"
#include "tutorials/overlay/TextPanel.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// The parts of the overlay, as a controller gets them.
struct TutorialObjects {
    /// Takes "Complete" or "Skip".
    std::function<void(std::string_view)> onCompleted;
    Ref<Button> nextButton;
    Ref<Button> skipButton;
    Ref<TextPanel> textPanel;
    Ref<Node> nyra;
    Ref<HandView> handView;
    /// Holds the copies that the steps make, above the dimming.
    Ref<Node> createdViews;
    Ref<Node> blackUiView;
    /// Unseen; takes the taps and drags that are meant for the screen beneath.
    Ref<Node> shield;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
