#pragma once

#include "platform/async/Ambient.h"
#include "platform/storage/Json.h"

#include <filesystem>
#include <string>

namespace Platform {

/// The small store of settings. A key holds one integer, float or text; asking for another kind gives the fallback.
/// Every change is written at once, and a failed write is logged, not thrown.
class Preferences : public Ambient<Preferences> {
public:
    /// Keeps the values in "Preferences.json" in `folder`. An unreadable file is moved aside.
    explicit Preferences(const std::filesystem::path& folder);
    /// Keeps the values in memory only.
    Preferences() = default;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    /// Stores a number or a text as the kind that it is.
    void Set(std::string_view key, Json value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Every value, as an object.
    const Json& Values() const { return values; }

    /// Writes the values if the last write failed.
    void CatchUp();

private:
    const Json& Find(std::string_view key) const;
    void Load();
    void Save();

    std::filesystem::path file;
    Json values = Json::object();
    bool isSaved = true;
};

} // namespace Platform
