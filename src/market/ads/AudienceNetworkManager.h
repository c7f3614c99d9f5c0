#pragma once

#include "online/social/IFacebookWrapper.h"

namespace Revizidur::AdSystem {

/// The partner ad network, which is ready when Facebook has started, and never if that fails.
class AudienceNetworkManager final : public Owner {
public:
    explicit AudienceNetworkManager(FacebookWrapper::IFacebookWrapper& facebookWrapper) {
        using FacebookWrapper::FacebookInitializeStatus;
        facebookWrapper.InitializeStatus().Subscribe(*this, [this](FacebookInitializeStatus status) {
            isInitialized.Set(status == FacebookInitializeStatus::Initialized);
        });
    }

    const Observable<bool>& IsInitialized() const { return isInitialized; }

private:
    Observable<bool> isInitialized;
};

} // namespace Revizidur::AdSystem
