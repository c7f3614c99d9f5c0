/*
 * Holds the player at a popup whose one action here leads to the store. The click does not close
 * it, so it does not count on the player really updating.
 */
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "engagement/links/StoreHelper.h"
#include "platform/scene/Fields.h"
#include "ui/popups/BasePopupExtended.h"

namespace Com::Pelvanto::Nyra::ForceUpdateSystem {

/// Leads to the store, and never closes.
class ForceUpdatePopup final : public PopupSystem::BasePopupExtended {
public:
    void Describe(Fields& fields) override {
        BasePopupExtended::Describe(fields);
        fields.Action("UpdateClick", [this] { UpdateClick(); });
    }

    Task<> OnOpening(PopupSystem::PopupArgs args) override {
        co_await BasePopupExtended::OnOpening(args);
        PushLayout(TopBar::TopCanvasViewLayout::None, true);
    }

private:
    void UpdateClick() {
        // Logged first, since opening the store may take the player out of the game.
        analyticsManager->LogEvent(AnalyticsSystem::AnalyticEvents::ForceUpdateClick);
        Links::StoreHelper::OpenStore();
    }
};

NYRA_COMPONENT(ForceUpdatePopup)

} // namespace Com::Pelvanto::Nyra::ForceUpdateSystem
