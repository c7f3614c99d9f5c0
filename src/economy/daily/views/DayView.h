/*
 * Presents one day as a tile whose number and rewards are set apart from its look. SetDay does not
 * touch the look, so callers also need one of the Make methods.
 */
#pragma once

#include "economy/currency/RewardItem.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::Economy {

class RewardRow;

/// One day of the streak, with what it gives.
class DayView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `day` counts from 0.
    void SetDay(int day, const std::vector<RewardItem>& rewards);
    void MakeCollectable() const { ShowOnly(*collectable); }
    void MakeCollected() const { ShowOnly(*collected); }
    void MakeNotCollectable() const { ShowOnly(*notCollectable); }

private:
    void ShowOnly(const Node& look) const;

    // These three are alternatives: each Make method leaves one of them active.
    Ref<Node> collected;
    Ref<Node> notCollectable;
    Ref<Node> collectable;
    Ref<Revizidur::LanguageSystem::LanguageBase> titleText;
    Ref<RewardRow> rewardRow;
};

} // namespace Com::Pelvanto::Nyra::Economy
