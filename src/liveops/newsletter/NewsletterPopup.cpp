/*
 * Shows one newsletter, with its text in the player's language and a picture from the web.
 * OnOpening sets the text first and then gives the picture a limited time, so a slow or failed
 * load cannot keep the popup from opening. OnClosed lets go of the picture.
 */
#include "liveops/newsletter/NewsletterPopup.h"

#include "content/images/UrlImageLoader.h"
#include "content/language/ILanguageController.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/util/PelvantoLogger.h"
#include "liveops/newsletter/NewsletterModel.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Popup::NewsletterPopup {

using namespace AnalyticsSystem::AnalyticsConstants;

namespace {

/// A slower picture appears in the open popup.
constexpr double MostSecondsForPicture = 1.5;

} // namespace

NYRA_COMPONENT(NewsletterPopup)

void NewsletterPopup::Describe(Fields& fields) {
    BasePromptPopup::Describe(fields);
    fields.Required("picture", picture);
    fields.Required("description", description);
    fields.Required("defaultDescription", defaultDescription);
}

void NewsletterPopup::Inject(Container& services) {
    BasePromptPopup::Inject(services);
    services.Fill(languageController, imageLoader);
}

Task<> NewsletterPopup::OnOpening(PopupSystem::PopupArgs args) {
    co_await BasePromptPopup::OnOpening(args);
    PushLayout(TopBar::TopCanvasViewLayout::None);
    const auto& news = args.Get<LiveSystem::Newsletter::NewsletterModel>("newsletterModel");
    // Needs an exact match. With texts for "en" and "de" and the code "fr", description is emptied
    // and defaultDescription appears in its place.
    const auto text = news.descriptions.find(languageController->LanguageCode());
    const bool hasText = text != news.descriptions.end();
    description->SetText(hasText ? text->second : "");
    defaultDescription->SetActive(!hasText);

    // Hidden until LoadPicture has a sprite, so neither an empty frame nor an earlier picture
    // shows. After a failed load it stays hidden.
    picture->GetNode().SetActive(false);
    co_await EndsWithin(LoadPicture(WhileOpen(), news.url), MostSecondsForPicture);
    // Logged once the picture is in, has failed or has used up its 1.5 seconds.
    LogEvent(AnalyticsWaitingUserInput);
}

Task<> NewsletterPopup::OnClosed() {
    picture->SetSprite(nullptr);
    return BasePromptPopup::OnClosed();
}

void NewsletterPopup::CloseClick() {
    LogEvent(AnalyticsClose);
    BasePromptPopup::CloseClick();
}

// Takes the address by value, because the load may go on after OnOpening has ended and its
// arguments are gone.
Task<> NewsletterPopup::LoadPicture(Lifetime& /*opening*/, std::string url) {
    try {
        picture->SetSprite(co_await imageLoader->LoadImageFromUrl(std::move(url)));
        picture->GetNode().SetActive(true);
    } catch (const std::exception& failure) {
        // Caught here so that a missing picture costs a warning and the text is still shown.
        PelvantoLogger::LogWarning(failure.what());
    }
}

} // namespace Com::Pelvanto::Nyra::Popup::NewsletterPopup
