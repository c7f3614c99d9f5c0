/*
 * Runs the shop popup around a group of tabs. Opening builds the packs, and the tab is chosen once
 * the popup has opened. A message can switch tabs later, and closing stops the tabs from following
 * the market.
 */
#include "content/audio/Sounds.h"
#include "market/tabs/BaseMarketTab.h"
#include "market/tabs/MarketTabGroup.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "ui/popups/BaseTweenAnimatedPopup.h"
#include "ui/popups/MarketTab.h"

namespace Com::Pelvanto::Nyra::Market {

using PopupSystem::PopupArgs;

/// The shop. The argument "market" is a MarketTab, at the opening or in a message.
class MarketPopup final : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override {
        BaseTweenAnimatedPopup::Describe(fields);
        fields.Required("tabs", tabs);
    }

    Task<> OnOpening(PopupArgs args) override {
        // Stays false until the packs are built, so that ProcessMessage does not switch tabs in a
        // half-built shop.
        isStocked = false;
        co_await BaseTweenAnimatedPopup::OnOpening(args);
        PushLayout(TopBar::TopCanvasViewLayout::All);
        co_await tabs->ResetPacks(UICamera());
        isStocked = true;
    }

    Task<> OnOpened(PopupArgs args) override {
        co_await BaseTweenAnimatedPopup::OnOpened(args);
        PlaySoundFx(SoundSystem::Sounds::Popup);
        const int index = TabOf(args, MarketTab::Gold);
        // A request for the special tab leads to the gold one when nothing in it can be bought.
        tabs->SetIndexAndForceNotify(index == MarketTab::Special && !tabs->Tab(index).HasPack() ? MarketTab::Gold
                                                                                                : index);
    }

    Task<> ProcessMessage(PopupArgs args) override {
        // A message that comes too early is dropped, not kept for later.
        if (isStocked && IsOpen()) {
            tabs->SetSelectedIndex(TabOf(args, MarketTab::Boxes));
        }
        return {};
    }

    void CloseClick() override {
        BaseTweenAnimatedPopup::CloseClick();
        PlaySoundFx(SoundSystem::Sounds::Popup);
    }

    Task<> PlayCloseAnimation() override {
        BlockClicks();
        return BaseTweenAnimatedPopup::PlayCloseAnimation();
    }

    Task<> OnClosed() override {
        tabs->ClearDisposable();
        return BaseTweenAnimatedPopup::OnClosed();
    }

private:
    int TabOf(const PopupArgs& args, int fallback) const {
        const int index = args.GetOr(MarketTab::Argument, fallback);
        // With four tabs, 0 to 3 pass, while -1 and 4 give the fallback: gold at the opening,
        // boxes for a message.
        return index >= 0 && index < tabs->TabCount() ? index : fallback;
    }

    Ref<MarketTabGroup> tabs;
    bool isStocked = false;
};

NYRA_COMPONENT(MarketPopup)

} // namespace Com::Pelvanto::Nyra::Market
