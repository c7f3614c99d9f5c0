#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Revizidur::PopupSystem {
class IPopup;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Plays the open and close animations of a BaseTweenAnimatedPopup.
class BasePopupAnimator : public Component {
public:
    virtual Task<> PlayOpen(Revizidur::PopupSystem::IPopup& popup) = 0;
    virtual Task<> PlayClose(Revizidur::PopupSystem::IPopup& popup) = 0;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
