/*
 * Sends the player to one of three web pages and logs each choice twice, once through the prompt's
 * own LogEvent and once as a FollowUs event. The three actions differ only in the page and the
 * button name that they hand to Visit. CloseClick is the one handler here that closes the popup.
 */
#include "content/audio/Sounds.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/PreferencesConstants.h"
#include "engagement/links/WebPages.h"
#include "engagement/prompts/BasePromptPopup.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace AnalyticsSystem;
using namespace AnalyticsSystem::AnalyticsConstants;
using namespace Links;

/// Invites the player to the game's social pages. Opening one leaves the popup open.
class FollowUsPopup final : public BasePromptPopup {
public:
    void Describe(Fields& fields) override {
        BasePromptPopup::Describe(fields);
        fields.Action("FacebookClick", [this] { Visit(WebPages::Facebook, AnalyticsFacebook); });
        fields.Action("InstagramClick", [this] { Visit(WebPages::Instagram, AnalyticsInstagram); });
        fields.Action("YoutubeClick", [this] { Visit(WebPages::Youtube, AnalyticsYoutube); });
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BasePromptPopup::OnOpening(args);
        // The preference key is this prompt's own, so its attempts are counted apart from those of
        // the Facebook prompt.
        BeginAttempt(Util::Constants::PreferencesConstants::FollowUsAttemptPrefs);
    }

    Task<> OnOpened(PopupSystem::PopupArgs args) override {
        co_await BasePromptPopup::OnOpened(args);
        PlaySoundFx(SoundSystem::Sounds::Popup);
    }

    void CloseClick() override {
        ClosePopup();
        // The two logs use different words for the same click: the prompt's event says later, the
        // FollowUs event says close.
        LogEvent(AnalyticsLater);
        ReportClick(AnalyticsClose);
    }

private:
    void Visit(std::string_view page, std::string_view button) {
        WebPages::Open(page);
        LogEvent(button);
        ReportClick(button);
    }

    void ReportClick(std::string_view button) {
        // The suffix is added here, so callers pass the bare button name: "Map" would be logged as
        // "Map Click".
        analyticsManager->LogEvent(AnalyticEvents::FollowUs,
                                   {{AnalyticEvents::Other, fmt::format("{} Click", button)}});
    }
};

NYRA_COMPONENT(FollowUsPopup)

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
