#pragma once

#include "core/util/Prelude.h"
#include "platform/services/device/SystemLanguage.h"

namespace Platform {
class Fields;
}

namespace Revizidur::LanguageSystem {

/// The languages that the game speaks.
struct LanguageConfig {
    /// In the order that the settings offer them.
    std::vector<SystemLanguage> languages{SystemLanguage::English};
    /// For a device whose own language is not among them.
    SystemLanguage defaultLanguage = SystemLanguage::English;

    void Describe(Fields& fields);
    bool Supports(SystemLanguage language) const;
};

} // namespace Revizidur::LanguageSystem
