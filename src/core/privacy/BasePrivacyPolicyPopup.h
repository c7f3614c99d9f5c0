#pragma once

#include "ui/popups/BasePopupExtended.h"

namespace Com::Pelvanto::Nyra::PrivacyPolicySystem {

class PrivacyPolicyManager;

/// What the short and the full policy share: the accept button, and telling analytics when the player leaves without
/// it.
class BasePrivacyPolicyPopup : public PopupSystem::BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    Task<> OnOpening(PopupSystem::PopupArgs args) override;

    void AgreeClick();

private:
    void ReportUnlessAgreed(std::string_view moment);
    void Report(std::string_view confirm);

    Service<PrivacyPolicyManager> privacyPolicyManager;
    bool agreed = false;
};

} // namespace Com::Pelvanto::Nyra::PrivacyPolicySystem
