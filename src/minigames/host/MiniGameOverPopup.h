#pragma once

#include "ui/popups/BasePopupExtended.h"

namespace Com::Pelvanto::Nyra::Popup::MiniGameOverPopup {

/// The card that celebrates a win. It calls "onCompleted" in mid-celebration and never closes itself.
class MiniGameOverPopup final : public PopupSystem::BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    Task<> OnOpening(PopupSystem::PopupArgs args) override;

private:
    void OnCreate() override;
    Task<> Animate(std::function<void()> onCompleted);

    Ref<Node> animations;
};

} // namespace Com::Pelvanto::Nyra::Popup::MiniGameOverPopup
