#include "progression/episode/Shortage.h"

#include "core/analytics/AnalyticEvents.h"

namespace Com::Pelvanto::Nyra::StoryScreens::Shortage {

using namespace AnalyticsSystem;
using namespace PopupSystem;

namespace {

constexpr int GoldTab = 0;
constexpr int EnergyTab = 1;
constexpr int BoosterTab = 4;

WarningButton MarketButton(IPopupController& popups, int tab) {
    return {.buttonType = WarningButtonType::Orange,
            .action = [&popups, tab] { popups.OpenTop(PopupConstants::MarketPopup, {{"market", tab}}); },
            .icon = "MarketIcon",
            .tag = "market"};
}

WarningButton ContinueButton() {
    return {.buttonType = WarningButtonType::Orange, .tag = "continue"};
}

WarningButton CloseButton() {
    return {.buttonType = WarningButtonType::Close};
}

} // namespace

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
            .buttons = {MarketButton(popups, GoldTab), ContinueButton(), CloseButton()}};
}

WarningProperties NoBooster(IPopupController& popups) {
    return {.reason = "Episode Popup. No Booster",
            .titleTag = "noBoosterTitle",
            .descriptionTag = "noBoosterDescription",
            .buttons = {MarketButton(popups, BoosterTab), ContinueButton()}};
}

WarningProperties NoEnergy(IPopupController& popups, std::function<void()> playAd) {
    const WarningButton video{
        .buttonType = WarningButtonType::Blue, .action = std::move(playAd), .icon = "AdIcon", .tag = "free"};
    return {.reason = "Episode Popup. No Energy.",
            .titleTag = "noEnergyTitle",
            .descriptionTag = "noEnergyAdDescription",
            .buttons = {video, MarketButton(popups, EnergyTab), CloseButton()}};
}

WarningProperties NoEnergyNotification(IPopupController& popups, std::function<void()> allowNotifications) {
    const WarningButton allow{
        .buttonType = WarningButtonType::Green, .action = std::move(allowNotifications), .tag = "allowNotifications"};
    return {.reason = "Episode Popup. No Energy. Notification.",
            .titleTag = "noEnergyTitle",
            .descriptionTag = "noEnergyNotificationDescription",
            .buttons = {allow, MarketButton(popups, EnergyTab), CloseButton()}};
}

} // namespace Com::Pelvanto::Nyra::StoryScreens::Shortage
