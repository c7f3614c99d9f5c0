/*
 * Holds the save store in memory as separate maps for integers, floats and strings. Getters fall
 * back to the given default, setters change memory only, and Save writes everything at once.
 */
#include "core/config/ConfigManager.h"

namespace Com::Pelvanto::Nyra::Util::Config {

// The file must be declared before config in the class, as members are initialized in that order
// and config is read through it.
ConfigManager::ConfigManager(const std::filesystem::path& dataFolder) : file(dataFolder), config(file.LoadFromFile()) {}

int ConfigManager::GetInt(std::string_view key, int defaultValue) const {
    return config.configInt.ValueOr(key, defaultValue);
}

float ConfigManager::GetFloat(std::string_view key, float defaultValue) const {
    return config.configFloat.ValueOr(key, defaultValue);
}

std::string ConfigManager::GetString(std::string_view key, std::string_view defaultValue) const {
    return config.configString.ValueOr(key, std::string(defaultValue));
}

void ConfigManager::SetInt(std::string_view key, int value) {
    config.configInt[std::string(key)] = value;
}

void ConfigManager::SetFloat(std::string_view key, float value) {
    config.configFloat[std::string(key)] = value;
}

void ConfigManager::SetString(std::string_view key, std::string_view value) {
    config.configString[std::string(key)] = value;
}

void ConfigManager::DeleteKey(std::string_view key) {
    // One key can exist in several maps, for instance as both an integer and a string, so each is
    // cleared.
    config.configFloat.Remove(key);
    config.configString.Remove(key);
    config.configInt.Remove(key);
}

void ConfigManager::DeleteAll() {
    // Unlike DeleteKey, this also writes the empty store to disk immediately.
    config = file.CreateDefault();
}

bool ConfigManager::Save() {
    return file.Save(config);
}

} // namespace Com::Pelvanto::Nyra::Util::Config
