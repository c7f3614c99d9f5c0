#pragma once

#include "content/language/LanguageBase.h"

namespace Revizidur::LanguageSystem {

/// Fills the Label on its node.
class LanguageText final : public LanguageBase {
public:
    void SetText(std::string text) override;
};

} // namespace Revizidur::LanguageSystem
