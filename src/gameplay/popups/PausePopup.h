#pragma once

#include "core/flow/DashboardOpenStatus.h"
#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// Stops time in a level or a mini-game, and offers the way home. It takes "dashboardOpenStatus", and optionally a
/// "continueAction" for when the player goes on.
class PausePopup final : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnOpened(PopupSystem::PopupArgs args) override;

private:
    void ContinueClick();
    void HomeClick();

    std::function<void()> continueAction;
    Manager::DashboardOpenStatus dashboardOpenStatus = Manager::DashboardOpenStatus::FromGame;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
