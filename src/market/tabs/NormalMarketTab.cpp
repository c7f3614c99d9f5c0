/*
 * Makes the tile of each pack as a new instance of one required prefab, placed under the tab's
 * content, whatever the pack's id.
 */
#include "market/tabs/NormalMarketTab.h"

#include "market/packs/BaseMarketPackView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(NormalMarketTab)

void NormalMarketTab::Describe(Fields& fields) {
    BaseMarketTab::Describe(fields);
    fields.Required("prefab", prefab);
}

Task<Ref<BaseMarketPackView>> NormalMarketTab::CreateMarketPackView(std::string /*id*/) {
    co_return Instantiate(*prefab, *content);
}

} // namespace Com::Pelvanto::Nyra::Market
