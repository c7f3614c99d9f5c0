/*
 * Fills one table row from a score entry. The base view shows the entry, then the rank picks which
 * of two stripe nodes is active and which colour the rank text gets.
 */
#include "online/leaderboards/views/LeaderView.h"

#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

namespace {

constexpr int PodiumPlaces = 3;

} // namespace

NYRA_COMPONENT(LeaderView)

void LeaderView::Describe(Fields& fields) {
    BaseLeaderboardView::Describe(fields);
    fields.Required("line1", line1);
    fields.Required("line2", line2);
    fields.Optional("firstThreeColor", firstThreeColor);
    fields.Optional("normalColor", normalColor);
}

void LeaderView::Initialize(const ScoreEntry& leaderboardEntry, std::string_view /*playerId*/) {
    ShowEntry(leaderboardEntry);
    const bool isEven = leaderboardEntry.rank % 2 == 0;
    line1->SetActive(isEven);
    line2->SetActive(!isEven);
    // Ranks count from 0: rank 2 is third place and stands out, rank 3 is fourth and gets
    // normalColor.
    rankText->SetColor(leaderboardEntry.rank < PodiumPlaces ? firstThreeColor : normalColor);
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
