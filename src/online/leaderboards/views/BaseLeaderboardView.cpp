/*
 * Switches one reusable row between an entry and a loading sign. Each state goes through Show,
 * which sets both nodes and all three texts together, so nothing of the previous state stays in
 * them. The marks for first place and for the player's own row are set by Initialize alone.
 */
#include "online/leaderboards/views/BaseLeaderboardView.h"

#include "content/language/ILanguageController.h"
#include "online/leaderboards/views/StandingText.h"
#include "online/leaderboards/views/UserNameHelper.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

NYRA_COMPONENT(BaseLeaderboardView)

void BaseLeaderboardView::Describe(Fields& fields) {
    fields.Required("nameText", nameText);
    fields.Required("scoreText", scoreText);
    fields.Required("rankText", rankText);
    fields.Required("loading", loading);
    fields.Required("rank1", rank1);
    fields.Required("playerHighlight", playerHighlight);
    fields.Required("player", player);
}

void BaseLeaderboardView::Inject(Container& services) {
    services.Fill(languageController);
}

void BaseLeaderboardView::Initialize(const ScoreEntry& leaderboardEntry, std::string_view playerId) {
    ShowEntry(leaderboardEntry);
    // Ranks count from 0, so 0 is first place. Both marks are set for every entry, on or off,
    // because a recycled row may still carry those of its last one.
    rank1->SetActive(leaderboardEntry.rank == 0);
    playerHighlight->SetActive(leaderboardEntry.playerId == playerId);
}

void BaseLeaderboardView::SetLoading() {
    Show(true, "Loading", {}, {});
}

void BaseLeaderboardView::StopLoading() {
    // Leaves the row with empty texts and its player node active, ready for the pool.
    Show(false, {}, {}, {});
}

void BaseLeaderboardView::ShowEntry(const ScoreEntry& entry) {
    Show(false, UserNameHelper::FormatUserName(entry.playerName),
         ScoreText(static_cast<float>(entry.score), *languageController), RankText(entry.rank));
}

void BaseLeaderboardView::Show(bool isLoading, std::string name, std::string score, std::string rank) {
    loading->SetActive(isLoading);
    player->SetActive(!isLoading);
    nameText->SetText(std::move(name));
    scoreText->SetText(std::move(score));
    rankText->SetText(std::move(rank));
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
