/*
 * Loads the loot tables from a data asset and finds the one for a box kind.
 */
#include "economy/loot/BoxData.h"

#include "core/util/FindBy.h"
#include "platform/assets/DataRegistry.h"

namespace Com::Pelvanto::Nyra::Economy {

NYRA_DATA(BoxData)

void BoxModel::Describe(Fields& fields) {
    fields.Required("boxType", boxType);
    fields.Required("itemProbabilities", itemProbabilities);
}

// The reference points into boxModels, so it lasts only while that vector is unchanged.
const BoxModel& BoxData::Box(ItemType boxType) const {
    const BoxModel* box = Util::FindBy(boxModels, &BoxModel::boxType, boxType);
    if (!box) {
        throw std::out_of_range(fmt::format("There is no table for {}", boxType));
    }
    return *box;
}

void BoxData::Describe(Fields& fields) {
    fields.Required("boxModels", boxModels);
}

} // namespace Com::Pelvanto::Nyra::Economy
