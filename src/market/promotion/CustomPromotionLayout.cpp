/*
 * Fills a tile with a pack and dresses the shine to match. Show and Hide are a pair: the first
 * initialises the tile for a store id, the second clears its subscriptions and hides the layout.
 */
#include "market/promotion/CustomPromotionLayout.h"

#include "market/packs/BaseMarketPackView.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(CustomPromotionLayout)

void CustomPromotionLayout::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("specialPackView", specialPackView);
    fields.Required("shine", shine);
    fields.Optional("particleColor", particleColor);
    fields.Optional("particleShape", particleShape);
    fields.Optional("hideCallToAction", hideCallToAction);
}

bool CustomPromotionLayout::CanBuy() const {
    return specialPackView->CanBuy();
}

void CustomPromotionLayout::Show(const std::string& storeId) {
    specialPackView->Initialize(storeId, PopupSystem::PopupConstants::PromotionPopup);
    SetActive(true);
    Node& glow = shine->GetNode();
    // Only the horizontal position follows the tile: with the tile at x 300 and the glow at y 80,
    // the glow moves to (300, 80).
    glow.SetPosition(Vec2(specialPackView->GetNode().Position().x, glow.Position().y));
    shine->Settings().colors = {particleColor};
    shine->Settings().box = particleShape;
}

void CustomPromotionLayout::Hide() {
    specialPackView->ClearDisposable();
    SetActive(false);
}

} // namespace Com::Pelvanto::Nyra::Market
