/*
 * Shows the text or image behind a tag. The setters lead through SetValues to UpdateText, which
 * asks the language controller for the text and gives it to the subclass's SetText. From OnEnable
 * to OnDisable it first waits for the languages to be ready, then updates at each change of
 * language.
 */
#include "content/language/LanguageBase.h"

#include "content/language/ILanguageController.h"
#include "platform/assets/AssetFields.h"

namespace Revizidur::LanguageSystem {

void LanguageBase::Describe(Fields& fields) {
    fields.Optional("languageTag", languageTag);
    fields.Optional("values", values);
}

void LanguageBase::Inject(Container& services) {
    services.Fill(languageController);
}

void LanguageBase::SetTag(std::string_view tag) {
    SetTagAndValues(tag, values);
}

void LanguageBase::SetValues(std::vector<std::string> newValues) {
    values = std::move(newValues);
    UpdateText();
}

void LanguageBase::SetTagAndValues(std::string_view tag, std::vector<std::string> newValues) {
    // Must come before SetValues, which already looks up the text by this tag.
    languageTag.tag = tag;
    SetValues(std::move(newValues));
}

void LanguageBase::UpdateText() {
    SetText(languageController->GetText(languageTag, values));
}

void LanguageBase::OnEnable() {
    languageController->IsLanguageReady().Subscribe(whileEnabled, [this](bool isReady) {
        if (isReady) {
            FollowLanguage();
        }
    });
}

void LanguageBase::OnDisable() {
    // Ends both subscriptions, the one to readiness and the one to the language that
    // FollowLanguage adds.
    whileEnabled.Reset();
}

void LanguageBase::FollowLanguage() {
    languageController->Language().Subscribe(whileEnabled, [this] {
        // Without a tag the label belongs to whoever writes to it directly.
        if (!languageTag.IsEmpty()) {
            UpdateText();
        }
    });
}

} // namespace Revizidur::LanguageSystem
