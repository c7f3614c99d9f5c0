/*
 * Decides whether the player still has to accept the policy, by comparing the saved version with
 * the one in remote configuration. Check loads both once that configuration is ready;
 * AcceptPrivacyPolicy then saves the current one and tells subscribers.
 */
#include "core/privacy/PrivacyPolicyManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/PreferencesConstants.h"
#include "core/remote/RemoteConfigManager.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::PrivacyPolicySystem {

using Util::Config::ConfigManager;
using Util::Constants::PreferencesConstants::PrivacyPolicyPrefs;

PrivacyPolicyManager::PrivacyPolicyManager(Revizidur::PopupSystem::IPopupController& popupController,
                                           LiveSystem::RemoteConfigManager& remoteConfigManager)
    : popupController(popupController), remoteConfigManager(remoteConfigManager) {
    remoteConfigManager.IsReady().Subscribe(*this, [this](bool ready) {
        if (ready) {
            Check();
        }
    });
}

Task<bool> PrivacyPolicyManager::ShowPrivacyPolicyPopup() {
    co_return !IsAccepted() &&
        co_await popupController.OpenTopAsync(PopupSystem::PopupConstants::PrivacyPolicyShortPopup);
}

void PrivacyPolicyManager::AcceptPrivacyPolicy() {
    // Set before Publish, so a subscriber that asks IsAccepted gets true.
    currentVersion = privacyPolicyVersion;
    ConfigManager::Get().SetInt(PrivacyPolicyPrefs, currentVersion);
    onAccepted.Publish();
}

void PrivacyPolicyManager::Check() {
    const auto& policy = remoteConfigManager.RemoteConfig().privacyPolicy;
    privacyPolicyVersion = policy ? policy->version : 1;
    // With nothing saved, -1 is below the default version 1, so IsAccepted is false. A saved 2
    // against a remote 3 asks again; against a remote 2 it does not.
    currentVersion = ConfigManager::Get().GetInt(PrivacyPolicyPrefs, -1);
}

} // namespace Com::Pelvanto::Nyra::PrivacyPolicySystem
