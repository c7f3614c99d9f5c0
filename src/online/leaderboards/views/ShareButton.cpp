/*
 * Shows a share button while the player is logged in to Facebook and, when the Share action runs,
 * passes the player view's name and place to the share helper that fits shareType. Refresh is a
 * scene action as well, so the button can be brought up to date while it stays enabled.
 */
#include "online/leaderboards/views/ShareButton.h"

#include "content/language/ILanguageController.h"
#include "engagement/links/ShareHelper.h"
#include "online/account/PlxManager.h"
#include "online/leaderboards/views/LeaderboardPlayerView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::Login {

NYRA_COMPONENT(ShareButton)

void ShareButton::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("leaderboardPlayerView", leaderboardPlayerView);
    fields.Optional("shareType", shareType);
    fields.Action("Refresh", [this] { Refresh(); });
    fields.Action("Share", [this] { Share(); });
}

void ShareButton::Inject(Container& services) {
    services.Fill(languageController, plxManager);
}

void ShareButton::Refresh() {
    button->SetActive(plxManager->IsFacebookLoggedIn());
}

void ShareButton::Share() {
    // These are display texts, not numbers: rank 0 arrives here as "1", and a standing that is
    // missing or still loading as "-".
    const std::string& name = leaderboardPlayerView->Name();
    const std::string& rank = leaderboardPlayerView->Rank();
    switch (shareType) {
    case ShareType::Story:
        return Links::ShareHelper::StoryScoreShare(*languageController, name, rank);
    case ShareType::DailyChallenge:
        return Links::ShareHelper::DailyScoreShare(*languageController, name, rank);
    case ShareType::WeeklyBest:
        return Links::ShareHelper::WeeklyScoreShare(*languageController, name, rank);
    }
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::Login
