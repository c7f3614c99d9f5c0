#pragma once

#include "economy/currency/CurrencyType.h"
#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Com::Pelvanto::Nyra::Economy {

class BoxProbabilityView;
class BoxView;

/// Where the player opens boxes, and reads what they may hold.
class BoxPopup final : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override;
    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    void CloseClick() override { ClickAndClose(); }

private:
    void ShowProbabilities(ItemType boxType);

    Ref<BoxView> basicBox;
    Ref<BoxView> premiumBox;
    Ref<BoxProbabilityView> boxProbabilityView;
};

} // namespace Com::Pelvanto::Nyra::Economy
