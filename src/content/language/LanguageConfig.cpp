/*
 * Describes the language list and the default as optional fields, and tests by linear search
 * whether a language is listed; an empty list supports none.
 */
#include "content/language/LanguageConfig.h"

#include "platform/assets/DataRegistry.h"

namespace Revizidur::LanguageSystem {

NYRA_DATA(LanguageConfig)

void LanguageConfig::Describe(Fields& fields) {
    fields.Optional("languages", languages);
    fields.Optional("defaultLanguage", defaultLanguage);
}

bool LanguageConfig::Supports(SystemLanguage language) const {
    return std::ranges::find(languages, language) != languages.end();
}

} // namespace Revizidur::LanguageSystem
