#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/device/IDeviceInfo.h"
#include "platform/services/device/IHaptics.h"
#include "platform/services/device/ILauncher.h"
#include "platform/services/device/IShareSheet.h"

namespace Platform {

class LocalNotificationCentre;

/// A phone's facilities on a desktop: sharing fills the clipboard, web pages open in the browser, nothing vibrates.
class LocalDevice final : public IDeviceInfo, public IHaptics, public ILauncher, public IShareSheet, public StandIn {
public:
    LocalDevice(StandInContext& context, LocalNotificationCentre& centre)
        : StandIn(context, ServiceNames::Device), centre(centre) {}

    std::string UniqueId() const override;
    void Play(HapticPattern pattern) override { Record("Vibrate", {{"pattern", EnumName(pattern)}}); }
    void OpenAddress(const std::string& address) override;
    void OpenApplicationSettings() override;
    void Share(const ShareRequest& request) override;

private:
    LocalNotificationCentre& centre;
};

} // namespace Platform
