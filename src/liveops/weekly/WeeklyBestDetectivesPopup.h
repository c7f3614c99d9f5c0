/*
 * Declares the popup that joins the weekly score manager to the leaderboard view. Both are only
 * forward-declared here, so code that calls into them must include their headers, as the .cpp
 * does.
 */
#pragma once

#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Com::Pelvanto::Nyra::LiveSystem {
class IWeeklyScoreManager;
}

namespace Com::Pelvanto::Nyra::Popup::Weekly {

class WeeklyBestDetectiveView;

/// Shows the weekly standing as it is at the opening.
class WeeklyBestDetectivesPopup final : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;

private:
    Ref<WeeklyBestDetectiveView> weeklyBestDetectiveView;
    Service<LiveSystem::IWeeklyScoreManager> weeklyScoreManager;
};

} // namespace Com::Pelvanto::Nyra::Popup::Weekly
