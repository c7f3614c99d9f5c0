/*
 * Shows the player's own standing, either handed in as numbers or fetched by leaderboard id. Both
 * ways end in ShowStanding, which starts a name request, fills the labels and makes the player
 * node visible. Standing and name have separate lifetimes, so asking for the name again does not
 * disturb a standing still on its way.
 */
#include "online/leaderboards/views/LeaderboardPlayerView.h"

#include "content/language/ILanguageController.h"
#include "core/util/PelvantoLogger.h"
#include "online/account/IPlxAuthController.h"
#include "online/leaderboards/IPlxLeaderboardController.h"
#include "online/leaderboards/views/StandingText.h"
#include "online/leaderboards/views/UserNameHelper.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

NYRA_COMPONENT(LeaderboardPlayerView)

void LeaderboardPlayerView::Describe(Fields& fields) {
    fields.Required("nameText", nameText);
    fields.Required("scoreText", scoreText);
    fields.Required("rankText", rankText);
    fields.Required("player", player);
}

void LeaderboardPlayerView::Inject(Container& services) {
    services.Fill(languageController, plxAuthController, plxLeaderboardController);
}

void LeaderboardPlayerView::Initialize(std::string leaderboardId) {
    standingRequest.Reset();
    // While the fetch runs, Rank() gives "-" instead of the place from an earlier leaderboard.
    rank = RankText(-1);
    player->SetActive(false);
    LoadStanding(std::move(leaderboardId)).OwnedBy(standingRequest);
}

void LeaderboardPlayerView::Initialize(int rank, float score) {
    standingRequest.Reset();
    ShowStanding(rank, score);
}

void LeaderboardPlayerView::RefreshName() {
    nameRequest.Reset();
    LoadName().OwnedBy(nameRequest);
}

Task<> LeaderboardPlayerView::LoadStanding(std::string leaderboardId) {
    std::optional<ScoreEntry> entry;
    try {
        // A failure is logged and leaves entry empty, just like a player without a score, so
        // ShowStanding still runs and the hidden node comes back.
        entry = co_await plxLeaderboardController->GetPlayerScore(leaderboardId);
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what());
    }
    ShowStanding(entry ? entry->rank : -1, entry ? static_cast<float>(entry->score) : 0);
}

Task<> LeaderboardPlayerView::LoadName() {
    std::string displayName = "-";
    try {
        displayName = co_await plxAuthController->GetDisplayName();
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what());
    }
    // The formatted text is kept, so that Name() returns what the label shows.
    name = UserNameHelper::FormatUserName(displayName);
    nameText->SetText(name);
}

void LeaderboardPlayerView::ShowStanding(int newRank, float score) {
    RefreshName();
    // Rank 0 becomes "1" and -1 becomes "-".
    rank = RankText(newRank);
    rankText->SetText(rank);
    scoreText->SetText(ScoreText(score, *languageController));
    player->SetActive(true);
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
