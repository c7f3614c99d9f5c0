#include "content/audio/Sounds.h"
#include "market/tabs/BaseMarketTab.h"
#include "market/tabs/MarketTabGroup.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Com::Pelvanto::Nyra::Market {

using PopupSystem::PopupArgs;

/// The shop. The argument "market" names the tab, at the opening or in a message: 0 gold, 1 energy, 2 hints, 3 boxes,
/// 4 boosters, 5 special packs.
class MarketPopup final : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override {
        BaseTweenAnimatedPopup::Describe(fields);
        fields.Required("tabs", tabs);
    }

    Task<> OnOpening(PopupArgs args) override {
        isStocked = false;
        co_await BaseTweenAnimatedPopup::OnOpening(args);
        PushLayout(TopBar::TopCanvasViewLayout::All);
        co_await tabs->ResetPacks(UICamera());
        isStocked = true;
    }

    Task<> OnOpened(PopupArgs args) override {
        co_await BaseTweenAnimatedPopup::OnOpened(args);
        PlaySoundFx(SoundSystem::Sounds::Popup);
        const int index = TabOf(args, GoldTab);
        tabs->SetIndexAndForceNotify(index == SpecialTab && !tabs->Tab(index).HasPack() ? GoldTab : index);
    }

    Task<> ProcessMessage(PopupArgs args) override {
        if (isStocked && IsOpen()) {
            tabs->SetSelectedIndex(TabOf(args, BoxTab));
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
    static constexpr int GoldTab = 0;
    static constexpr int BoxTab = 3;
    static constexpr int SpecialTab = 5;

    int TabOf(const PopupArgs& args, int fallback) const {
        const int index = args.GetOr("market", fallback);
        return index >= 0 && index < tabs->TabCount() ? index : fallback;
    }

    Ref<MarketTabGroup> tabs;
    bool isStocked = false;
};

NYRA_COMPONENT(MarketPopup)

} // namespace Com::Pelvanto::Nyra::Market
