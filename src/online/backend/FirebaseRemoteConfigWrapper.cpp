/*
 * Loads the remote values once the backend is ready, then converts them from text on each read.
 * Two flags guard this: the backend's readiness lets SetDefaults run, and its outcome lets GetText
 * answer. SetDefaults therefore has to finish before the first read.
 */
#include "online/backend/FirebaseRemoteConfigWrapper.h"

#include "core/util/PelvantoLogger.h"
#include "platform/storage/JsonText.h"
#include "platform/text/Strings.h"

#include <cmath>

namespace Com::Pelvanto::Nyra::Backend {

Task<> FirebaseRemoteConfigWrapper::SetDefaults(IRemoteConfig::Values defaults) {
    if (!isFirebaseReady) {
        PelvantoLogger::LogError("Firebase is not ready.");
        co_return;
    }
    try {
        const auto expiration = firebaseRemoteConfig.DefaultCacheExpiration();
        co_await firebaseRemoteConfig.Configure({.minimumFetchInterval = expiration});
        co_await firebaseRemoteConfig.SetDefaults(std::move(defaults));
        const FetchStatus status = co_await firebaseRemoteConfig.Fetch(expiration);
        // A status other than Success leaves before the flag is set, while an exception is logged
        // and falls through to it. That is why reads work after a throw but not after a refusal.
        if (status != FetchStatus::Success) {
            PelvantoLogger::LogError(fmt::format("Remove Config Fetch was unsuccessful\nLastFetchStatus: {}", status));
            co_return;
        }
        co_await firebaseRemoteConfig.Activate();
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
    }
    isRemoteConfigReady = true;
}

std::optional<bool> FirebaseRemoteConfigWrapper::ToBoolean(std::string text) {
    text = Strings::ToLower(std::move(text));
    if (text == "true" || text == "1") {
        return true;
    }
    // Unknown spellings are not taken for false: "FALSE" and "0" give false, but "yes" or an empty
    // text gives nothing.
    return text == "false" || text == "0" ? std::optional(false) : std::nullopt;
}

std::optional<std::int64_t> FirebaseRemoteConfigWrapper::ToInteger(const std::string& text) {
    return Strings::ParseNumber<std::int64_t>(text);
}

std::optional<double> FirebaseRemoteConfigWrapper::ToDouble(const std::string& text) {
    const auto value = Strings::ParseNumber<double>(text);
    // Infinity and NaN count as unreadable, so callers get finite numbers only.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Json> FirebaseRemoteConfigWrapper::ToJson(const std::string& text) {
    return JsonText::TryParse(text);
}

std::optional<std::string> FirebaseRemoteConfigWrapper::GetText(const std::string& key) const {
    if (!isRemoteConfigReady) {
        PelvantoLogger::LogError("Firebase remote config is not ready.");
        return std::nullopt;
    }
    return firebaseRemoteConfig.Value(key);
}

} // namespace Com::Pelvanto::Nyra::Backend
