#pragma once

#include "core/config/ConfigManager.h"
#include "core/util/JsonExtensions.h"
#include "core/util/PelvantoLogger.h"

/// Records kept in the save store as JSON text.
namespace Com::Pelvanto::Nyra::Util::Config::StoredJson {

/// Nothing when the key is absent or empty. A text that does not hold a T is logged and counts as absent.
template <class T>
std::optional<T> Load(std::string_view key) {
    const std::string text = ConfigManager::Get().GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        return Revizidur::JsonHelper::JsonExtensions::ParseJson<std::optional<T>>(text);
    } catch (const std::exception&) {
        PelvantoLogger::LogException(std::current_exception(), key);
        return std::nullopt;
    }
}

/// Like Load, with an empty T in place of nothing.
template <class T>
T LoadOrEmpty(std::string_view key) {
    return Load<T>(key).value_or(T());
}

template <class T>
void Save(std::string_view key, const T& value) {
    ConfigManager::Get().SetString(key, Revizidur::JsonHelper::JsonExtensions::ToJson(value));
}

} // namespace Com::Pelvanto::Nyra::Util::Config::StoredJson
