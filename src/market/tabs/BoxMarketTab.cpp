/*
 * Reuses a fixed set of tiles instead of creating them. The base class asks for a tile by pack id,
 * and the box number in that id is the index into `boxPacks`.
 */
#include "core/util/PelvantoLogger.h"
#include "economy/boxes/BoxProbabilityView.h"
#include "market/catalogue/PackIds.h"
#include "market/packs/BaseMarketPackView.h"
#include "market/tabs/BaseMarketTab.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

/// The tab of boxes. Its tiles are part of the template, one for each box number.
class BoxMarketTab final : public BaseMarketTab {
public:
    void Describe(Fields& fields) override {
        BaseMarketTab::Describe(fields);
        fields.Required("boxPacks", boxPacks);
        fields.Required("boxProbabilityView", boxProbabilityView);
        fields.Action("ShowBoxProbabilityView", [this] { boxProbabilityView->Show(); });
    }

    Task<> ResetPacks(Ref<Camera> uiCamera) override {
        boxProbabilityView->Hide();
        // Hides every slot, including those that the base class has not listed, as on the first
        // opening when its list is still empty.
        std::ranges::for_each(boxPacks, [this](const auto& view) { Discard(*view); });
        return BaseMarketTab::ResetPacks(uiCamera);
    }

private:
    Task<Ref<BaseMarketPackView>> CreateMarketPackView(std::string id) override {
        const auto number = PackIds::BoxNumber(id);
        // With three slots the numbers 0 to 2 are valid; 3 is logged, and the null makes the base
        // skip the pack.
        if (!number || *number >= boxPacks.size()) {
            PelvantoLogger::LogError(fmt::format("There is no slot for {} in the box tab", id));
            co_return nullptr;
        }
        co_return boxPacks[*number];
    }

    // Replaces the base version, which would destroy a tile that the next opening needs again.
    void Discard(BaseMarketPackView& view) override { view.SetActive(false); }

    std::vector<Ref<BaseMarketPackView>> boxPacks;
    Ref<Economy::BoxProbabilityView> boxProbabilityView;
};

NYRA_COMPONENT(BoxMarketTab)

} // namespace Com::Pelvanto::Nyra::Market
