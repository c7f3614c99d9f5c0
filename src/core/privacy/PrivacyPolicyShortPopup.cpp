#include "core/privacy/BasePrivacyPolicyPopup.h"
#include "platform/scene/Fields.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::PrivacyPolicySystem {

/// Asks for acceptance before the game starts, and offers the full text.
class PrivacyPolicyShortPopup final : public BasePrivacyPolicyPopup {
public:
    void Describe(Fields& fields) override {
        BasePrivacyPolicyPopup::Describe(fields);
        fields.Action("DetailsClick",
                      [this] { popupController->OpenTop(PopupSystem::PopupConstants::PrivacyPolicyPopup); });
    }
};

NYRA_COMPONENT(PrivacyPolicyShortPopup)

} // namespace Com::Pelvanto::Nyra::PrivacyPolicySystem
