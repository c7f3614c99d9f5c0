#pragma once

#include "economy/loot/RandomSelection.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::Economy {

class RewardAmountView;

/// One thing that a box may hold: what, how much, and how likely.
class BoxProbabilityItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// `order` is its place in the table.
    void Initialize(const RandomSectionRange& range, int order);

private:
    std::string AmountText(int amount, bool isDuration) const;

    Ref<RewardAmountView> icon;
    Ref<Label> itemName;
    Ref<Label> amountMinMax;
    Ref<Label> probability;
    Ref<Node> panel1;
    Ref<Node> panel2;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
};

} // namespace Com::Pelvanto::Nyra::Economy
