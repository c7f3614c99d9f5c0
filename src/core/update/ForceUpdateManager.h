#pragma once

#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::LiveSystem {
class RemoteConfigManager;
}

namespace Com::Pelvanto::Nyra::ForceUpdateSystem {

/// Compares two to four dotted numbers, where 1.2 is below 1.2.0. Throws when either is no such version.
bool IsOlder(std::string_view version, std::string_view other);

/// Stops a version of the game that remote configuration says is too old.
class ForceUpdateManager final : public Owner {
public:
    ForceUpdateManager(Revizidur::PopupSystem::IPopupController& popupController,
                       LiveSystem::RemoteConfigManager& remoteConfigManager);

    /// False until remote configuration is ready.
    bool RequiresUpdate() const { return requiresUpdate; }

    /// Gives whether the popup opened.
    Task<bool> ShowForceUpdate();

private:
    void CheckVersion(std::string_view minVersion);

    Revizidur::PopupSystem::IPopupController& popupController;
    bool requiresUpdate = false;
};

} // namespace Com::Pelvanto::Nyra::ForceUpdateSystem
