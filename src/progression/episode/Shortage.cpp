/*
 * Builds the warnings for a lack of gold, boosters or energy in the episode popup, and the
 * analytics fields of a failed spend. Each builder only fills in a value and shows nothing itself,
 * so the caller has to pass the result on. The warnings share one pattern: a way to the market,
 * opened at the tab for what is missing, with other buttons beside it.
 */
#include "progression/episode/Shortage.h"

#include "core/analytics/AnalyticEvents.h"
#include "ui/popups/MarketTab.h"
#include "ui/popups/warning/WaysOut.h"

namespace Com::Pelvanto::Nyra::StoryScreens::Shortage {

using namespace AnalyticsSystem;
using namespace PopupSystem;

namespace {

WarningButton ContinueButton() {
    return {.buttonType = WarningButtonType::Orange, .tag = "continue"};
}

WarningButton CloseButton() {
    return {.buttonType = WarningButtonType::Close};
}

} // namespace

// The three progression fields run from the outside in, as text: story 0, episode 3 and id 3001
// give "0", "3" and "3001". A level and a mini-game with the same id look alike here, so only
// `reason` can tell them apart.
EventFields FailReason(std::string_view reason, int storyId, int episodeId, int id) {
    return {{AnalyticEvents::Reason, reason},
            {AnalyticEvents::Popup, PopupConstants::EpisodePopup},
            {AnalyticEvents::Progression0, std::to_string(storyId)},
            {AnalyticEvents::Progression1, std::to_string(episodeId)},
            {AnalyticEvents::Progression2, std::to_string(id)}};
}

WarningProperties NoGold(IPopupController& popups) {
    return {.reason = "Episode Popup. No Gold.",
            .titleTag = "noGoldTitle",
            .descriptionTag = "noGoldDescription",
            .buttons = {WaysOut::ToMarket(popups, MarketTab::Gold), ContinueButton(), CloseButton()}};
}

WarningProperties NoBooster(IPopupController& popups) {
    return {.reason = "Episode Popup. No Booster",
            .titleTag = "noBoosterTitle",
            .descriptionTag = "noBoosterDescription",
            .buttons = {WaysOut::ToMarket(popups, MarketTab::Boosters), ContinueButton()}};
}

// The returned value keeps `playAd`, which may run long after this call, so whatever it captures
// must still be alive or be guarded by then.
WarningProperties NoEnergy(IPopupController& popups, std::function<void()> playAd) {
    const WarningButton video{
        .buttonType = WarningButtonType::Blue, .action = std::move(playAd), .icon = "AdIcon", .tag = "free"};
    return {.reason = "Episode Popup. No Energy.",
            .titleTag = "noEnergyTitle",
            .descriptionTag = "noEnergyAdDescription",
            .buttons = {video, WaysOut::ToMarket(popups, MarketTab::Energy), CloseButton()}};
}

// Shares its title with NoEnergy; the reason and the description tell the two apart.
WarningProperties NoEnergyNotification(IPopupController& popups, std::function<void()> allowNotifications) {
    const WarningButton allow{
        .buttonType = WarningButtonType::Green, .action = std::move(allowNotifications), .tag = "allowNotifications"};
    return {.reason = "Episode Popup. No Energy. Notification.",
            .titleTag = "noEnergyTitle",
            .descriptionTag = "noEnergyNotificationDescription",
            .buttons = {allow, WaysOut::ToMarket(popups, MarketTab::Energy), CloseButton()}};
}

} // namespace Com::Pelvanto::Nyra::StoryScreens::Shortage
