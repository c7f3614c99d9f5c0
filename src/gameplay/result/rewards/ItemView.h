#pragma once

#include "gameplay/result/rewards/BaseRewardItemView.h"

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// A building material that a finished level gave, with its picture and its name.
class ItemView final : public BaseRewardItemView {
public:
    void Describe(Fields& fields) override;
    void Initialize(Economy::RewardItem reward, const LevelCompleteStatus& status) override;

private:
    Ref<Revizidur::LanguageSystem::LanguageBase> itemName;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
