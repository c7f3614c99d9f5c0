/*
 * Loads the remote settings over the built-in ones and then announces that they can be used. When
 * Firebase reports ready, InitializeRemoteConfig hands the built-in values over as defaults,
 * GetConfig reads the keys back into `config`, and `isReady` turns true. When Firebase reports an
 * error, `isReady` turns true at once and the built-in values stay.
 */
#include "core/remote/RemoteConfigManager.h"

#include "core/util/JsonExtensions.h"
#include "online/backend/FirebaseRemoteConfigWrapper.h"
#include "online/backend/FirebaseWrapper.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

namespace {

constexpr const char* PrivacyPolicyKey = "nyra_privacy_policy";
constexpr const char* AdStoryEpisodeKey = "nyra_ad_story_episode";

/// Calls `visit` with the remote key of each plain setting, and the setting.
void VisitSettings(RemoteConfig& config, auto visit) {
    // Both the defaults and the reading go through this list, so a setting added here gets the
    // same key in each. Its type must work with fmt and with GetValue.
    visit("nyra_min_game_version", config.minVersion);
    visit("nyra_continue_delay", config.continueDelay);
    visit("nyra_ad_delay", config.adDelay);
    visit("nyra_next_story_date", config.nextStoryDate);
    visit("nyra_loading_image_url", config.loadingImageUrl);
    visit("nyra_ad_every_level", config.adEveryLevel);
    visit("nyra_offer_delay", config.offerDelay);
    visit("nyra_market_offer_delay", config.marketOfferDelay);
}

} // namespace

RemoteConfigManager::RemoteConfigManager(Backend::FirebaseWrapper& firebaseWrapper,
                                         Backend::FirebaseRemoteConfigWrapper& firebaseRemoteConfigWrapper)
    : firebaseRemoteConfigWrapper(firebaseRemoteConfigWrapper) {
    firebaseWrapper.Status().Subscribe(*this, [this](Backend::FirebaseStatus status) {
        if (status == Backend::FirebaseStatus::Ready) {
            InitializeRemoteConfig().Forget();
        } else if (status == Backend::FirebaseStatus::Error) {
            isReady.Set(true);
        }
    });
}

Task<> RemoteConfigManager::InitializeRemoteConfig() {
    IRemoteConfig::Values defaults{{PrivacyPolicyKey, ""}, {AdStoryEpisodeKey, config.AdStoryEpisode()}};
    VisitSettings(config, [&](const char* key, const auto& setting) { defaults[key] = fmt::format("{}", setting); });
    co_await firebaseRemoteConfigWrapper.SetDefaults(std::move(defaults));
    Log::Guarded([this] { GetConfig(); });
    // Comes after GetConfig because subscribers read the configuration from inside their
    // callbacks.
    isReady.Set(true);
}

void RemoteConfigManager::GetConfig() {
    VisitSettings(config, [this]<class T>(const char* key, T& setting) {
        setting = firebaseRemoteConfigWrapper.GetValue<T>(key).value_or(setting);
    });
    config.SetAdStoryEpisode(firebaseRemoteConfigWrapper.GetValue<std::string>(AdStoryEpisodeKey).value_or(""));
    // Read last, so a policy that does not fit the type throws only after the other settings are
    // in place. The optional target takes a JSON null as no policy.
    if (const auto policy = firebaseRemoteConfigWrapper.GetValue<Json>(PrivacyPolicyKey)) {
        config.privacyPolicy =
            Revizidur::JsonHelper::JsonExtensions::FromValue<std::optional<PrivacyPolicyConfig>>(*policy);
    }
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
