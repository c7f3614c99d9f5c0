/*
 * Shows the policy's full text on top of the shared accept and reporting behaviour. Each opening
 * runs the base steps first, then picks the text anew from remote configuration and the current
 * language, so a change in either shows at the next opening.
 */
#include "content/language/ILanguageController.h"
#include "core/privacy/BasePrivacyPolicyPopup.h"
#include "core/remote/RemoteConfigManager.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::PrivacyPolicySystem {

using namespace Revizidur::LanguageSystem;

/// The full text: the remote one for the player's language, or else the built-in one.
class PrivacyPolicyPopup final : public BasePrivacyPolicyPopup {
public:
    void Describe(Fields& fields) override {
        BasePrivacyPolicyPopup::Describe(fields);
        fields.Required("privacyPolicyText", privacyPolicyText);
    }

    void Inject(Container& services) override {
        BasePrivacyPolicyPopup::Inject(services);
        services.Fill(remoteConfigManager, languageController);
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BasePrivacyPolicyPopup::OnOpening(args);
        privacyPolicyText->SetText(PolicyText());
    }

private:
    std::string PolicyText() const {
        const auto& policy = remoteConfigManager->RemoteConfig().privacyPolicy;
        const std::string code = languageController->LanguageCode();
        // The optional is tested before it is read, and `contains` guards `at`, which throws for a
        // missing key. Keys match exactly: a remote text under "EN" is not found for the code
        // "en", and the built-in text is shown.
        return policy && policy->text.contains(code) ? policy->text.at(code)
                                                     : languageController->GetText("privacyPolicy");
    }

    Ref<Label> privacyPolicyText;
    Service<LiveSystem::RemoteConfigManager> remoteConfigManager;
    Service<ILanguageController> languageController;
};

NYRA_COMPONENT(PrivacyPolicyPopup)

} // namespace Com::Pelvanto::Nyra::PrivacyPolicySystem
