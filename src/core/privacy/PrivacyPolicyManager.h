#pragma once

#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::LiveSystem {
class RemoteConfigManager;
}

namespace Com::Pelvanto::Nyra::PrivacyPolicySystem {

/// Knows whether the player has accepted the current privacy policy. Ask only once remote configuration is ready.
class PrivacyPolicyManager final : public Owner {
public:
    PrivacyPolicyManager(Revizidur::PopupSystem::IPopupController& popupController,
                         LiveSystem::RemoteConfigManager& remoteConfigManager);

    bool IsAccepted() const { return currentVersion >= privacyPolicyVersion; }
    const Subject<>& OnAccepted() const { return onAccepted; }

    /// Gives whether the popup opened; it does not when the policy is accepted.
    Task<bool> ShowPrivacyPolicyPopup();
    void AcceptPrivacyPolicy();

private:
    void Check();

    Revizidur::PopupSystem::IPopupController& popupController;
    LiveSystem::RemoteConfigManager& remoteConfigManager;
    Subject<> onAccepted;
    int privacyPolicyVersion = 0;
    /// The version that the player accepted.
    int currentVersion = 0;
};

} // namespace Com::Pelvanto::Nyra::PrivacyPolicySystem
