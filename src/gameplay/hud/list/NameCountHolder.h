#pragma once

#include "gameplay/hud/list/CountHolder.h"

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// A counter with the name of what it counts.
class NameCountHolder final : public CountHolder {
public:
    void Describe(Fields& fields) override;
    void Initialize(BaseGameManager& manager) override;

private:
    Ref<Revizidur::LanguageSystem::LanguageBase> objectText;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
