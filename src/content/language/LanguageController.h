/*
 * Declares the controller that turns tags into texts in the current language. Its state changes in
 * a fixed order: a table is loaded into languageDictionary, then language is announced, and after
 * the first load isLanguageReady turns true. Callers should wait for that last step before they
 * rely on the rest.
 */
#pragma once

#include "content/language/ILanguageController.h"
#include "platform/async/Task.h"

namespace Revizidur::AssetSystem {
class IAssetLoader;
class IAssetManager;
} // namespace Revizidur::AssetSystem

namespace Revizidur::LanguageSystem {

/// Loads the table of the player's language once the content is there. A language is remembered only after its table
/// has loaded.
class LanguageController final : public ILanguageController, public Owner {
public:
    static constexpr std::string_view LanguagePrefs = "selectedLanguage";

    LanguageController(AssetSystem::IAssetManager& assetManager, AssetSystem::IAssetLoader& assetLoader);

    const Observable<bool>& IsLanguageReady() const override { return isLanguageReady; }
    const Observable<SystemLanguage>& Language() const override { return language; }
    // Null until the language is ready.
    const LanguageConfig* GetLanguageConfig() const override;

    std::string GetText(std::string_view tag, const std::vector<std::string>& values = {}) const override;
    bool HasTag(std::string_view tag) const override;
    // Ignored before the language is ready and for a language that the config does not list.
    // Otherwise the change takes effect when its table has loaded, not on return.
    void SetLanguage(SystemLanguage wanted) override;
    void AppendLanguage(const TextTable& texts) override;
    void AppendLanguage(const TextAsset& table) override;

private:
    Task<> InitializeAsync();
    SystemLanguage GetLanguage() const;
    Task<TextTable> GetLanguageDictionaryAsync(SystemLanguage wanted);
    Task<> SwitchTo(SystemLanguage wanted);

    AssetSystem::IAssetLoader& assetLoader;
    Observable<bool> isLanguageReady;
    // English here is only a starting value; it does not mean that an English table has loaded.
    Observable<SystemLanguage> language{SystemLanguage::English};
    LanguageConfig languageConfig;
    TextTable languageDictionary;
    // Owns the switch that SetLanguage started, so that a newer request can replace it.
    Lifetime switching;
};

} // namespace Revizidur::LanguageSystem
