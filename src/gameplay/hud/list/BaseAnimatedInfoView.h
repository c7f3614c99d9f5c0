#pragma once

#include "gameplay/hud/list/BaseInfoView.h"
#include "platform/async/Task.h"

namespace Platform {
class Image;
}

namespace Com::Pelvanto::Nyra::UI {
class PressedButton;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// An entry that flips like a card. With the ObjectImage booster it shows its object's picture while it is pressed.
class BaseAnimatedInfoView : public BaseInfoView {
public:
    void Describe(Fields& fields) override;
    void Initialize(BaseGameManager& manager) override;

    /// Shows nothing without the booster.
    void ShowShadowImage();
    void HideShadowImage();
    /// The entry's answer to the arrival of the DisableObjectName booster.
    virtual Task<> DisableObjectNameAnimation() = 0;

protected:
    static constexpr float BoosterTweenTime = 0.3F;

    void SetObjectImage(const std::string& objectId);
    /// Waits for a find's trail to arrive, and turns the card edge on.
    Task<> FadeOut();
    Task<> FadeIn();
    /// Turns the card up once more, and drops it off the screen.
    virtual Task<> DisableAnim();

private:
    Ref<UI::PressedButton> pressedButton;
    Ref<Node> shadowImagePanel;
    Ref<Image> shadowImage;
    bool isMinimized = false;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
