#pragma once

#include "core/util/Prelude.h"
#include "platform/assets/TextAsset.h"
#include "platform/services/device/SystemLanguage.h"

namespace Com::Pelvanto::Nyra::LanguageSystem {

/// A further table of texts that a data asset brings along for one language.
struct AdditionalLanguage {
    SystemLanguage language = SystemLanguage::English;
    /// A JSON object of tags and texts.
    std::shared_ptr<const TextAsset> textAsset;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::LanguageSystem
