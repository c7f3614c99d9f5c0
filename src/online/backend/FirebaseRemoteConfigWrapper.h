#pragma once

#include "core/util/Prelude.h"
#include "platform/services/backend/IRemoteConfig.h"
#include "platform/storage/Json.h"

#include <optional>

namespace Com::Pelvanto::Nyra::Backend {

/// Fetches the backend's remote configuration and reads it by type.
class FirebaseRemoteConfigWrapper final : public Owner {
public:
    explicit FirebaseRemoteConfigWrapper(IRemoteConfig& firebaseRemoteConfig)
        : firebaseRemoteConfig(firebaseRemoteConfig) {}

    void SetFirebaseReady(bool ready) { isFirebaseReady = ready; }

    /// Installs the defaults, fetches and activates. Never throws. If the server cannot be reached, the values of the
    /// last fetch are served; if it refuses, none are.
    Task<> SetDefaults(IRemoteConfig::Values defaults);

    /// Reads a text, boolean, number or Json. Nothing while no values are served, or when the value is not a T.
    template <class T>
    std::optional<T> GetValue(const std::string& key) const {
        std::optional<std::string> text = GetText(key);
        if (!text) {
            return std::nullopt;
        }
        if constexpr (std::same_as<T, std::string>) {
            return text;
        } else if constexpr (std::same_as<T, bool>) {
            return ToBoolean(*text);
        } else if constexpr (std::integral<T>) {
            return ToInteger(*text);
        } else if constexpr (std::floating_point<T>) {
            return ToDouble(*text);
        } else {
            return ToJson(*text);
        }
    }

private:
    static std::optional<bool> ToBoolean(std::string text);
    static std::optional<std::int64_t> ToInteger(const std::string& text);
    static std::optional<double> ToDouble(const std::string& text);
    static std::optional<Json> ToJson(const std::string& text);
    std::optional<std::string> GetText(const std::string& key) const;

    IRemoteConfig& firebaseRemoteConfig;
    bool isFirebaseReady = false;
    bool isRemoteConfigReady = false;
};

} // namespace Com::Pelvanto::Nyra::Backend
