/*
 * Finds out which unrepaired object a tap is meant for and passes it to a single handler. Each
 * click reported by the input service goes to OnTap, which collects the views under the point,
 * drops the repaired ones and picks the one drawn on top. Initialize has to come first, as it
 * stores the handler and starts listening.
 */
#include "home/meta/MetaGameClickController.h"

#include "content/touch/IClickEvent.h"
#include "home/WorldTap.h"
#include "home/meta/level/MetaGameObjectViews.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using Revizidur::InputSystem::Pointer::PointerData;

NYRA_COMPONENT(MetaGameClickController)

void MetaGameClickController::Describe(Fields& fields) {
    fields.Required("gameCamera", gameCamera);
}

void MetaGameClickController::Inject(Container& services) {
    services.Fill(clickEvent);
}

void MetaGameClickController::Initialize(Handler handler) {
    onClick = std::move(handler);
    clickEvent->OnClick().Subscribe(*this, [this](const PointerData& pointer) { OnTap(pointer.position); });
}

void MetaGameClickController::OnTap(Vec2 screenPoint) const {
    // The subscription goes on while the node is inactive, so the tap has to be turned away here.
    if (!GetNode().IsActive()) {
        return;
    }
    auto hits = Dashboard::ViewsUnderTap<MetaGameTargetObjectView>(*gameCamera, screenPoint);
    // No value ends the matter without a call, whereas an empty list still reaches the handler as
    // null.
    if (!hits) {
        return;
    }
    // An object whose old view is switched off no longer counts as a target, and must not cover
    // one behind it.
    std::erase_if(*hits, [](const auto* view) { return !view->OldView().IsActiveSelf(); });
    const auto foremost = std::ranges::max_element(*hits, {}, [](const MetaGameTargetObjectView* view) {
        return view->OldView().Require<SpriteRenderer>().SortingOrder();
    });
    onClick(foremost != hits->end() ? *foremost : nullptr);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
