#pragma once

#include "core/config/ConfigFileIO.h"
#include "core/config/PreferencesConstants.h"
#include "platform/async/Ambient.h"

#include <string_view>

namespace Com::Pelvanto::Nyra::Util::Config {

/// The save store for every small value of the game, reached through `ConfigManager::Get()`. Changes stay in memory
/// until the next Save. A value is found only through the accessor of its own type. StoredJson.h keeps records in it.
class ConfigManager : public Ambient<ConfigManager> {
public:
    explicit ConfigManager(const std::filesystem::path& dataFolder);

    const ConfigModel& Config() const { return config; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    /// Empties the store, and the file at once.
    void DeleteAll();

    /// False when the file could not be written; the next save tries again.
    bool Save();

private:
    ConfigFileIO file;
    ConfigModel config;
};

} // namespace Com::Pelvanto::Nyra::Util::Config
