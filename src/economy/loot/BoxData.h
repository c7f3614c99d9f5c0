#pragma once

#include "economy/loot/RandomSelection.h"

#include <vector>

namespace Com::Pelvanto::Nyra::Economy {

/// What one kind of box can hold. The player is shown these chances.
struct BoxModel {
    ItemType boxType = ItemType::BasicBox;
    std::vector<RandomSectionRange> itemProbabilities;

    void Describe(Fields& fields);
};

/// The data asset that defines the boxes.
struct BoxData {
    static constexpr std::string_view ResourceName = "BoxData";

    std::vector<BoxModel> boxModels;

    /// Throws when there is no such box.
    const BoxModel& Box(ItemType boxType) const;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::Economy
