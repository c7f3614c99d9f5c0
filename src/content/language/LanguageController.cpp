/*
 * Holds the text table of one language and answers lookups from it. Once the assets are
 * initialized, InitializeAsync reads the config, picks a language and loads its table through
 * SwitchTo, with the default language as fallback. Only then does isLanguageReady turn true, and
 * until then SetLanguage does nothing. Texts added by AppendLanguage go into the current
 * dictionary, so the next switch drops them.
 */
#include "content/language/LanguageController.h"

#include "content/assets/IAssetLoader.h"
#include "content/assets/IAssetManager.h"
#include "content/language/SystemLanguageExtension.h"
#include "core/util/PelvantoLogger.h"
#include "platform/assets/TextAsset.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"

namespace Revizidur::LanguageSystem {

using namespace AssetSystem;

namespace {

constexpr std::string_view ConfigKey = "LanguageConfig";
constexpr int NotChosen = -1;

TextTable Parse(const TextAsset& table) {
    // Not the ordered kind of JSON, which takes quadratic time over thousands of members.
    return nlohmann::json::parse(table.text).get<TextTable>();
}

} // namespace

LanguageController::LanguageController(IAssetManager& assetManager, IAssetLoader& assetLoader)
    : assetLoader(assetLoader) {
    assetManager.IsAssetInitialized().Subscribe(*this, [this](bool isInitialized) {
        if (isInitialized && !isLanguageReady.Value()) {
            InitializeAsync().Forget();
        }
    });
}

const LanguageConfig* LanguageController::GetLanguageConfig() const {
    return isLanguageReady.Value() ? &languageConfig : nullptr;
}

// A tag that is not in the table comes back as it is. The values go in one after another over the
// whole text: "[0] of [1]" with "3" and "10" becomes "3 of [1]", then "3 of 10".
std::string LanguageController::GetText(std::string_view tag, const std::vector<std::string>& values) const {
    if (!HasTag(tag)) {
        return std::string(tag);
    }
    std::string text = languageDictionary.find(tag)->second;
    for (std::size_t index = 0; index < values.size(); ++index) {
        text = Strings::ReplaceAll(std::move(text), fmt::format("[{}]", index), values[index]);
    }
    return text;
}

bool LanguageController::HasTag(std::string_view tag) const {
    return !tag.empty() && languageDictionary.contains(tag);
}

void LanguageController::SetLanguage(SystemLanguage wanted) {
    if (!isLanguageReady.Value() || !languageConfig.Supports(wanted)) {
        return;
    }
    // Comes before the comparison, so that asking for the current language calls off a switch
    // still under way. With English shown and French loading, a request for English drops the
    // French load and starts nothing.
    switching.Reset();
    if (wanted != language.Value()) {
        SwitchTo(wanted).OwnedBy(switching);
    }
}

void LanguageController::AppendLanguage(const TextTable& texts) {
    for (const auto& [tag, text] : texts) {
        // A tag that is already there gets the new text.
        languageDictionary[tag] = text;
    }
}

void LanguageController::AppendLanguage(const TextAsset& table) {
    AppendLanguage(Parse(table));
}

Task<> LanguageController::InitializeAsync() {
    // Without a config asset, the defaults of LanguageConfig stay in force.
    if (const auto config = co_await assetLoader.LoadAsset<LanguageConfig>(ConfigKey)) {
        languageConfig = *config;
    }
    const SystemLanguage chosen = GetLanguage();
    // Kept in a variable because C++ allows no co_await inside a catch handler: the fallback below
    // runs after the handler and asks this task how it ended.
    const Task<> first = SwitchTo(chosen);
    try {
        co_await first;
    } catch (const std::exception& failure) {
        // The default itself has failed, so there is nothing to fall back on. The exception leaves
        // isLanguageReady false.
        if (chosen == languageConfig.defaultLanguage) {
            throw;
        }
        PelvantoLogger::LogError(fmt::format("Falling back on the default language: {}", failure.what()));
    }
    if (!first.IsSucceeded()) {
        co_await SwitchTo(languageConfig.defaultLanguage);
    }
    isLanguageReady.SetAndNotify(true);
}

SystemLanguage LanguageController::GetLanguage() const {
    // A stored choice wins over the device's language. NotChosen is negative and so fails this
    // test.
    if (const int stored = Preferences::Get().GetInt(LanguagePrefs, NotChosen); stored >= 0) {
        return static_cast<SystemLanguage>(stored);
    }
    const SystemLanguage device = DeviceLanguage();
    return languageConfig.Supports(device) ? device : languageConfig.defaultLanguage;
}

Task<TextTable> LanguageController::GetLanguageDictionaryAsync(SystemLanguage wanted) {
    const std::string key = fmt::format("Language_{}", SystemLanguageExtension::ToIsoString(wanted));
    const auto table = co_await assetLoader.LoadAsset<TextAsset>(key);
    // Stands before the null test, so that the key is unloaded when the result is null too.
    assetLoader.UnloadAsset<TextAsset>(key);
    if (!table) {
        throw std::runtime_error(key + " is not a text");
    }
    co_return Parse(*table);
}

Task<> LanguageController::SwitchTo(SystemLanguage wanted) {
    // A load that throws leaves the dictionary, the preference and the language as they were. The
    // dictionary must be in place before the language is announced, because subscribers look up
    // their texts at once.
    languageDictionary = co_await GetLanguageDictionaryAsync(wanted);
    Preferences::Get().SetInt(LanguagePrefs, static_cast<int>(wanted));
    language.SetAndNotify(wanted);
}

} // namespace Revizidur::LanguageSystem
