/*
 * Holds the settings as one JSON object in memory and writes the whole of it out after each
 * change. The getters look a key up with Find and accept only a value of their own kind. Save
 * notes whether the write worked, which is what lets CatchUp try again later.
 */
#include "platform/storage/Preferences.h"

#include "platform/async/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonText.h"

namespace Platform {

Preferences::Preferences(const std::filesystem::path& folder) : file(folder / "Preferences.json") {
    Load();
}

bool Preferences::HasKey(std::string_view key) const {
    return !Find(key).is_null();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json& value = Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json& value = Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::Set(std::string_view key, Json value) {
    const Json& stored = Find(key);
    // JSON numbers compare equal across kinds, 1 with 1.0, so the kinds are compared as well.
    // Otherwise setting 1.0 over a stored 1 would be dropped, and GetFloat would go on giving its
    // fallback.
    if (stored == value && stored.is_number_float() == value.is_number_float()) {
        return;
    }
    values[std::string(key)] = std::move(value);
    Save();
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) {
        Save();
    }
}

void Preferences::DeleteAll() {
    values.clear();
    Save();
}

void Preferences::CatchUp() {
    if (!isSaved) {
        Save();
    }
}

const Json& Preferences::Find(std::string_view key) const {
    // One lasting null, so that a reference can be returned for a key that is absent.
    static const Json missing;
    const auto found = values.find(std::string(key));
    return found == values.end() ? missing : *found;
}

void Preferences::Load() {
    Files::RemoveDrafts(file);
    const auto text = Files::ReadIfPresent(file);
    if (!text) {
        return;
    }
    // Text that does not parse becomes null, so it is moved aside just like valid JSON that is no
    // object, such as [1]. `values` then stays an empty object.
    if (Json stored = JsonText::TryParse(*text).value_or(Json()); stored.is_object()) {
        values = std::move(stored);
    } else {
        Log::Error("The preferences cannot be read and were moved to " + Files::MoveAside(file).string());
    }
}

void Preferences::Save() {
    // An empty path marks a store that lives in memory only, and counts as saved. Invalid UTF-8 is
    // written as replacement characters, where dump would otherwise throw.
    isSaved = file.empty() || Files::TryWrite(file, values.dump(2, ' ', false, Json::error_handler_t::replace));
}

} // namespace Platform
