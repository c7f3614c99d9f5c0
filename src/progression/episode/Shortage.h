#pragma once

#include "core/analytics/EventFields.h"
#include "ui/popups/warning/WarningProperties.h"

/// What the case file says, and reports, when the player lacks something.
namespace Com::Pelvanto::Nyra::StoryScreens::Shortage {

using PopupSystem::WarningProperties;
using Revizidur::PopupSystem::IPopupController;

/// The analytics fields of a spend that failed. `id` is that of the level or of the mini-game.
AnalyticsSystem::EventFields FailReason(std::string_view reason, int storyId, int episodeId, int id);

// Each offers the market at the tab that sells it. Guard the actions.
WarningProperties NoGold(IPopupController& popups);
WarningProperties NoBooster(IPopupController& popups);
WarningProperties NoEnergy(IPopupController& popups, std::function<void()> playAd);
WarningProperties NoEnergyNotification(IPopupController& popups, std::function<void()> allowNotifications);

} // namespace Com::Pelvanto::Nyra::StoryScreens::Shortage
