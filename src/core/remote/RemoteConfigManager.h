#pragma once

#include "core/remote/RemoteConfig.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"

namespace Com::Pelvanto::Nyra::Backend {
class FirebaseRemoteConfigWrapper;
class FirebaseWrapper;
} // namespace Com::Pelvanto::Nyra::Backend

namespace Com::Pelvanto::Nyra::LiveSystem {

/// Fills the RemoteConfig from the backend, once. Whatever cannot be fetched or read keeps its built-in value.
class RemoteConfigManager final : public Owner {
public:
    RemoteConfigManager(Backend::FirebaseWrapper& firebaseWrapper,
                        Backend::FirebaseRemoteConfigWrapper& firebaseRemoteConfigWrapper);

    /// Turns true once, however the fetch ended.
    const Observable<bool>& IsReady() const { return isReady; }

    /// Safe to read at any time: the values are the built-in ones until IsReady.
    const LiveSystem::RemoteConfig& RemoteConfig() const { return config; }

private:
    Task<> InitializeRemoteConfig();
    void GetConfig();

    Backend::FirebaseRemoteConfigWrapper& firebaseRemoteConfigWrapper;
    LiveSystem::RemoteConfig config;
    Observable<bool> isReady;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
