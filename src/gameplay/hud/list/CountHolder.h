#pragma once

#include "gameplay/hud/list/BaseAnimatedInfoView.h"

namespace Platform {
class CanvasGroup;
class Label;
} // namespace Platform

namespace Com::Pelvanto::Nyra::Gameplay {

/// Counts the finds out of the total. With the DisableObjectName booster it also tells how many are in view.
class CountHolder : public BaseAnimatedInfoView {
public:
    void Describe(Fields& fields) override;
    void Initialize(BaseGameManager& manager) override;
    void OnScreenChange(const OnScreenFlags& items) override;
    Task<> DisableObjectNameAnimation() override;

    void ShowCountPanel(bool show);

private:
    void OnActiveObjectRemoved();
    Task<> Animate(size_t found);
    void ShowCount(size_t found);

    Ref<Label> countText;
    Ref<Label> onScreenCountText;
    Ref<CanvasGroup> onScreenCountPanel;
    size_t count = 0;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
