/*
 * Runs one login attempt from a prompt and logs how the player answered it. Opening counts an
 * attempt under its own preference key. LoginClick starts the login and leaves the popup open, and
 * FacebookComplete closes it when the result arrives. Closing by hand skips the login and logs the
 * answer as later.
 */
#include "content/audio/Sounds.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/PreferencesConstants.h"
#include "engagement/prompts/BasePromptPopup.h"
#include "online/connection/ConnectionManager.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace AnalyticsSystem;

/// Invites the player to connect with Facebook, and stays open while that goes on.
class FacebookPromptPopup final : public BasePromptPopup {
public:
    void Describe(Fields& fields) override {
        BasePromptPopup::Describe(fields);
        fields.Action("LoginClick", [this] { LoginClick(); });
    }

    void Inject(Container& services) override {
        BasePromptPopup::Inject(services);
        services.Fill(connectionManager);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BasePromptPopup::OnOpening(args);
        BeginAttempt(Util::Constants::PreferencesConstants::FacebookAttemptPrefs);
    }

    Task<> OnOpened(PopupSystem::PopupArgs args) override {
        co_await BasePromptPopup::OnOpened(args);
        PlaySoundFx(SoundSystem::Sounds::Popup);
    }

    void CloseClick() override {
        ClosePopup();
        Report(AnalyticsConstants::AnalyticsLater);
        LogEvent(AnalyticsConstants::AnalyticsLater);
    }

private:
    void LoginClick() {
        // The callback is wrapped in Guard because it captures this and the login may end after
        // the popup has gone.
        connectionManager->FacebookLogin("FacebookPromptPopup",
                                         Guard([this](bool success) { FacebookComplete(success); }));
        // "True" records that the player chose to connect, not that the login worked. The outcome
        // is logged apart, in FacebookComplete.
        Report("True");
    }

    void FacebookComplete(bool success) {
        // Closes on failure as well as success, so a failed login is not retried from this popup.
        ClosePopup();
        LogEvent(success ? "Complete_True" : "Complete_False");
    }

    void Report(std::string_view answer) {
        analyticsManager->LogEvent(AnalyticEvents::FacebookPrompt, {{AnalyticEvents::BoolValue, answer}});
    }

    Service<LiveSystem::ConnectionManager> connectionManager;
};

NYRA_COMPONENT(FacebookPromptPopup)

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
