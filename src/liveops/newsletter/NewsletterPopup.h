#pragma once

#include "engagement/prompts/BasePromptPopup.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform
namespace Revizidur::LanguageSystem {
class ILanguageController;
}
namespace Com::Pelvanto::Nyra::Util::ImageUtils {
class UrlImageLoader;
}

namespace Com::Pelvanto::Nyra::Popup::NewsletterPopup {

/// Shows the "newsletterModel". The template's own picture and text stand in for any that cannot be had.
class NewsletterPopup final : public Dashboard::Prompt::BasePromptPopup {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    /// Lets go of the picture: the next opening fetches its own, and the closed popup is kept for reuse.
    Task<> OnClosed() override;
    void CloseClick() override;

private:
    Task<> LoadPicture(Lifetime& opening, std::string url);

    Ref<Image> picture;
    Ref<Label> description;
    /// Shown in place of the description when the newsletter has none in the player's language.
    Ref<Node> defaultDescription;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<Util::ImageUtils::UrlImageLoader> imageLoader;
};

} // namespace Com::Pelvanto::Nyra::Popup::NewsletterPopup
