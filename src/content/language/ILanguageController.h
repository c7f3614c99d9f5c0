#pragma once

#include "content/language/LanguageConfig.h"
#include "content/language/SystemLanguageExtension.h"
#include "platform/async/Observable.h"

#include <map>
#include <string>

namespace Platform {
struct TextAsset;
}

namespace Revizidur::LanguageSystem {

/// From tags to texts.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// The texts of the current language.
class ILanguageController {
public:
    virtual ~ILanguageController() = default;

    /// True from when the first table has loaded.
    virtual const Observable<bool>& IsLanguageReady() const = 0;
    /// Notifies whenever a table has taken the place of the last one.
    virtual const Observable<SystemLanguage>& Language() const = 0;
    /// The two letters of the current language.
    std::string LanguageCode() const { return std::string(SystemLanguageExtension::ToIsoString(Language().Value())); }
    /// Null until the texts are ready.
    virtual const LanguageConfig* GetLanguageConfig() const = 0;

    /// The text of `tag`, with `values` in place of "[0]", "[1]" and so on; the tag itself when there is no such text.
    virtual std::string GetText(std::string_view tag, const std::vector<std::string>& values = {}) const = 0;
    virtual bool HasTag(std::string_view tag) const = 0;

    /// Switches as soon as the table has loaded; the latest request wins. Ignored before the texts are ready, and for
    /// a language that the game does not speak.
    virtual void SetLanguage(SystemLanguage language) = 0;

    /// Merges texts into the current table, until the next switch of language.
    virtual void AppendLanguage(const TextTable& texts) = 0;
    /// The same from a JSON object. One that does not parse throws and merges nothing.
    virtual void AppendLanguage(const TextAsset& table) = 0;
};

} // namespace Revizidur::LanguageSystem
