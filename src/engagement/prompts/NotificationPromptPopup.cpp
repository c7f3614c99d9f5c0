#include "content/audio/Sounds.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/config/PreferencesConstants.h"
#include "engagement/prompts/BasePromptPopup.h"
#include "engagement/prompts/NotificationPromptManager.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace AnalyticsSystem::AnalyticsConstants;

/// Asks before the system does whether the game may send notifications.
class NotificationPromptPopup final : public BasePromptPopup {
public:
    void Describe(Fields& fields) override {
        BasePromptPopup::Describe(fields);
        fields.Action("OkClick", [this] { OkClick(); });
        fields.Action("LaterClick", [this] { LaterClick(); });
    }

    void Inject(Container& services) override {
        BasePromptPopup::Inject(services);
        services.Fill(notificationPromptManager);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BasePromptPopup::OnOpening(args);
        BeginAttempt(Util::Constants::PreferencesConstants::NotificationAttemptPrefs);
    }

    Task<> OnOpened(PopupSystem::PopupArgs args) override {
        co_await BasePromptPopup::OnOpened(args);
        PlaySoundFx(SoundSystem::Sounds::Popup);
    }

private:
    void OkClick() {
        LogEvent(AnalyticsOk);
        notificationPromptManager->RegisterNotifications();
        ClosePopup();
    }

    void LaterClick() {
        LogEvent(AnalyticsLater);
        notificationPromptManager->RegisterLater();
        ClosePopup();
    }

    Service<NotificationPromptManager> notificationPromptManager;
};

NYRA_COMPONENT(NotificationPromptPopup)

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
