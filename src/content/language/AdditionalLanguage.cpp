/*
 * Binds a language and its table of texts to two fields that the data asset must provide.
 */
#include "content/language/AdditionalLanguage.h"

#include "platform/assets/AssetFields.h"

namespace Com::Pelvanto::Nyra::LanguageSystem {

void AdditionalLanguage::Describe(Fields& fields) {
    fields.Required("language", language);
    fields.Required("textAsset", textAsset);
}

} // namespace Com::Pelvanto::Nyra::LanguageSystem
