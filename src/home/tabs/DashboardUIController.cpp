/*
 * Shows the buttons that belong to the selected tab and opens popups or achievements when some are
 * tapped. The tab group drives the visibility: each published index leads to SetViews, which reads
 * the selection afresh. The click handlers are bound as named actions in Describe and work through
 * the injected services.
 */
#include "home/tabs/DashboardUIController.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/flow/GameManager.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/Raise.h"
#include "home/buttons/DashboardButtonView.h"
#include "home/tabs/DashboardTabGroup.h"
#include "online/social/ISocialServices.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "ui/popups/MarketTab.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

using namespace PopupSystem;
using Revizidur::SocialServices::SocialAuthStatus;

NYRA_COMPONENT(DashboardUIController)

void DashboardUIController::ViewPair::Describe(Fields& fields) {
    fields.Required("dashboardViewType", dashboardViewType);
    fields.Required("views", views);
}

void DashboardUIController::Describe(Fields& fields) {
    // The base registers the canvas and raycaster that SetActive needs.
    BaseUIController::Describe(fields);
    fields.Required("tabGroup", tabGroup);
    fields.Required("views", views);
    fields.Required("viewPairs", viewPairs);
    fields.Action("MarketClick", [this] { MarketClick(MarketTab::Gold); });
    fields.Action("SettingsClick", [this] { SettingsClick(); });
    fields.Action("WeeklyClick", [this] { WeeklyClick(); });
    fields.Action("AchievementClick", [this] { AchievementClick().Forget(); });
}

void DashboardUIController::Inject(Container& services) {
    services.Fill(gameManager, popupController, socialServices, analyticsManager);
}

void DashboardUIController::OnStart() {
    // The subscription reports only later changes, so the current selection has to be applied once
    // by hand.
    SetViews();
    tabGroup->OnValueChanged().Subscribe(*this, [this] { SetViews(); });
}

void DashboardUIController::SetViews() const {
    // Hiding comes first so that a button listed for several tabs ends up shown if one of them is
    // selected. A button named in a pair must also be in `views`, or nothing here would hide it
    // when its tab is left.
    for (const auto& view : views) {
        view->Show(false);
    }
    for (const ViewPair& pair : viewPairs) {
        if (static_cast<int>(pair.dashboardViewType) == tabGroup->SelectedIndex()) {
            for (const auto& view : pair.views) {
                view->Show(true);
            }
        }
    }
}

void DashboardUIController::MarketClick(int market) const {
    MarketTab::Show(*popupController, market);
}

void DashboardUIController::SettingsClick() const {
    popupController->OpenTop(PopupConstants::SettingsPopup);
}

void DashboardUIController::WeeklyClick() const {
    popupController->Open(PopupConstants::WeeklyBestDetectivesPopup);
}

Task<> DashboardUIController::AchievementClick() {
    // Logged before the wait, so taps count even when the sign-in fails.
    analyticsManager->LogEvent(AnalyticsSystem::AnalyticEvents::AchievementsClicked);
    // Both guards last until the coroutine ends, by whichever exit, so taps stay blocked and the
    // spinner stays up during the wait.
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    const Finally spinning = Util::Raise(gameManager->ShowSmallLoading());
    // Waits for the first status other than Waiting. Only Failed leads to the warning; any other
    // status goes on to the achievements.
    if (co_await WaitUntilNot(socialServices->AuthStatus(), SocialAuthStatus::Waiting) == SocialAuthStatus::Failed) {
        OpenSocialFailedPopup();
        PelvantoLogger::LogError("Social services failed to authenticate");
        co_return;
    }
    socialServices->OpenAchievements();
}

void DashboardUIController::OpenSocialFailedPopup() const {
    // The warning isn't awaited, so AchievementClick can finish and release its guards without
    // waiting for this popup.
    OpenWarning(*popupController,
                WarningProperties::Information("noAuthTitle", "androidSocialFailedTitleDescription",
                                               "Game Center or Play Games login failed. Platform: android"))
        .Forget();
}

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
