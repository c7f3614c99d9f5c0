#pragma once

#include "ui/popups/BasePopupExtended.h"

namespace Com::Pelvanto::Nyra::Economy {

class BoxRewardView;

/// Plays one box and closes itself. Its opener takes the price in the action "onOpen", which runs in the same step as
/// the contents become owed, and not at all when the popup fails to open.
class BaseBoxOpeningPopup : public PopupSystem::BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    Task<> OnOpening(PopupSystem::PopupArgs args) override;

protected:
    /// Starts the view.
    virtual Task<> Animate(const PopupSystem::PopupArgs& args) = 0;

    Ref<BoxRewardView> boxRewardView;

private:
    Task<> CloseAfter(Lifetime& opening, Task<> animation);
};

} // namespace Com::Pelvanto::Nyra::Economy
