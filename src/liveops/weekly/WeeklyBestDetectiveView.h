#pragma once

#include "online/leaderboards/views/BaseLeaderView.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::LiveSystem {
class IWeeklyScoreManager;
struct WeeklyModel;
} // namespace Com::Pelvanto::Nyra::LiveSystem

namespace Com::Pelvanto::Nyra::Popup::Weekly {

/// The weekly leaderboard, the player's standing on it, and the time until the week ends.
class WeeklyBestDetectiveView final : public Common::Leaderboard::BaseLeaderView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(const LiveSystem::WeeklyModel& weeklyModel);
    /// Explains how points are earned.
    void HowClick();

private:
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<LiveSystem::IWeeklyScoreManager> weeklyScoreManager;
};

} // namespace Com::Pelvanto::Nyra::Popup::Weekly
