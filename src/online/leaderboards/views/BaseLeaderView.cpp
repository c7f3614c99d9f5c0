/*
 * Binds the parts of a leaderboard page and turns the remaining time into its countdown text. Both
 * OnTimer overloads go through TimeLeftText, so they need the label and the language service to be
 * filled in first.
 */
#include "online/leaderboards/views/BaseLeaderView.h"

#include "content/assets/IAssetDownloader.h"
#include "content/assets/IAssetLoader.h"
#include "content/language/ILanguageController.h"
#include "core/util/TimeUtility.h"
#include "online/leaderboards/views/LeaderboardPanel.h"
#include "online/leaderboards/views/LeaderboardPlayerView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

namespace {

template <class Time>
std::string TimeLeftText(Time left, const Revizidur::LanguageSystem::ILanguageController& language) {
    // The time keeps its caller's type, so no unit is converted here. Exactly zero already counts
    // as completed.
    return left > 0 ? Util::TimeUtility::StringifyEventTime(left) : language.GetText("completed");
}

} // namespace

void BaseLeaderView::Describe(Fields& fields) {
    fields.Required("timeText", timeText);
    fields.Required("leaderboardPanel", leaderboardPanel);
    fields.Required("leaderboardPlayerView", leaderboardPlayerView);
}

void BaseLeaderView::Inject(Container& services) {
    services.Fill(languageController, assetLoader, assetDownloader);
}

// An int or double argument is ambiguous between the two overloads, so callers must pass the exact
// type for their unit.
void BaseLeaderView::OnTimer(std::int64_t millisecondsLeft) {
    timeText->SetText(TimeLeftText(millisecondsLeft, *languageController));
}

void BaseLeaderView::OnTimer(float secondsLeft) {
    timeText->SetText(TimeLeftText(secondsLeft, *languageController));
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
