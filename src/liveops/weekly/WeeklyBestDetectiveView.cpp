/*
 * Fills the weekly leaderboard screen from a WeeklyModel that the caller passes in. Initialize
 * restarts the countdown to the model's endDate, then sets up the panel with the id from
 * weeklyScoreManager and the player's row with the model's rank and score. Nothing here follows
 * later changes to the model, so a new rank or score needs another Initialize.
 */
#include "liveops/weekly/WeeklyBestDetectiveView.h"

#include "core/util/Counter.h"
#include "liveops/weekly/IWeeklyScoreManager.h"
#include "online/leaderboards/views/LeaderboardPanel.h"
#include "online/leaderboards/views/LeaderboardPlayerView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Popup::Weekly {

using PopupSystem::WarningProperties;
using Revizidur::TimeSystem::Counter::GetUnscaledCounter;

NYRA_COMPONENT(WeeklyBestDetectiveView)

void WeeklyBestDetectiveView::Describe(Fields& fields) {
    BaseLeaderView::Describe(fields);
    fields.Action("HowClick", [this] { HowClick(); });
}

void WeeklyBestDetectiveView::Inject(Container& services) {
    BaseLeaderView::Inject(services);
    services.Fill(popupController, weeklyScoreManager);
}

void WeeklyBestDetectiveView::Initialize(const LiveSystem::WeeklyModel& weeklyModel) {
    // A second Initialize must end the earlier count first, or two counters would both call
    // OnTimer.
    DisposeTimer();
    const auto secondsLeft = static_cast<float>((weeklyModel.endDate - DateTime::UtcNow()).TotalSeconds());
    // Gives the time left at once, whenever the counter makes its first call.
    OnTimer(secondsLeft);
    GetUnscaledCounter(timer, secondsLeft, [this](float seconds) { OnTimer(seconds); }).Forget();
    leaderboardPanel->Initialize(weeklyScoreManager->LeaderboardId());
    leaderboardPlayerView->Initialize(weeklyModel.rank, weeklyModel.score);
}

void WeeklyBestDetectiveView::HowClick() {
    OpenWarning(*popupController, WarningProperties::Information("howToCollectTitle", "howToCollectDescription",
                                                                 "Weekly Best Popup. How."))
        .Forget();
}

} // namespace Com::Pelvanto::Nyra::Popup::Weekly
