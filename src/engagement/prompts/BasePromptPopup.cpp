/*
 * Gives prompt popups their common opening, closing and reporting. BeginAttempt hides the top bar
 * and raises a saved counter, whose new value then goes out with each event that LogEvent sends.
 * Closing restores the layout.
 */
#include "engagement/prompts/BasePromptPopup.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "platform/async/FrameLoop.h"
#include "platform/inject/Container.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace AnalyticsSystem;
using Util::Config::ConfigManager;

void BasePromptPopup::Inject(Container& services) {
    BaseTweenAnimatedPopup::Inject(services);
    // FieldsOf reads the player's progress from it, so no event may be logged before Inject.
    services.Fill(levelSystemController);
}

void BasePromptPopup::ClosePopup(PopupSystem::PopupArgs args) {
    // The counterpart of the PushLayout in BeginAttempt.
    PopLayout();
    BaseTweenAnimatedPopup::ClosePopup(std::move(args));
}

void BasePromptPopup::BeginAttempt(std::string_view counterKey) {
    PushLayout(TopBar::TopCanvasViewLayout::None);
    // With 2 stored, this opening is attempt 3, and 3 is written back. The sum is a double, so the
    // addition itself cannot overflow an int.
    attempt = ToInt(ConfigManager::Get().GetInt(counterKey) + 1.0);
    ConfigManager::Get().SetInt(counterKey, *attempt);
    // Comes after the count, or the event would lack the attempt.
    LogEvent(AnalyticsConstants::AnalyticsWaitingUserInput);
}

void BasePromptPopup::LogEvent(std::string_view step) {
    EventFields fields = FieldsOf(step);
    // Empty until BeginAttempt has run.
    fields.Set(AnalyticEvents::Other, attempt ? std::to_string(*attempt) : "");
    analyticsManager->LogEvent(AnalyticEvents::AutoPopup, std::move(fields));
}

EventFields BasePromptPopup::FieldsOf(std::string_view step) const {
    return {{AnalyticEvents::Popup, ReportedName()},
            {AnalyticEvents::Progression0, levelSystemController->GetStoryProgressLog()},
            {AnalyticEvents::Progression1, levelSystemController->GetMetaProgressLog()},
            {AnalyticEvents::Confirm, step},
            {AnalyticEvents::Time, static_cast<float>(FrameLoop::Get().Time(Clock::Real))}};
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
