#pragma once

#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Com::Pelvanto::Nyra::Market {
class BaseMarketPackView;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

/// The shop for a player who runs out of hints in a level. It stays open after a purchase.
class HintPopup final : public BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override;

    Task<> OnOpening(PopupArgs args) override;
    Task<> OnOpened(PopupArgs args) override;
    Task<> OnClosing() override;

private:
    void OpenMarket();

    Ref<Market::BaseMarketPackView> freePack;
    Ref<Market::BaseMarketPackView> hintPack;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
