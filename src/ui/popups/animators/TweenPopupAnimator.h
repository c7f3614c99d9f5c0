#pragma once

#include "platform/tween/Curve.h"
#include "ui/popups/animators/BasePopupAnimator.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// An animator that takes its starting state, waits for the end of the frame, and runs one tween on unscaled time.
class TweenPopupAnimator : public BasePopupAnimator {
public:
    void Describe(Fields& fields) override;

    Task<> PlayOpen(Revizidur::PopupSystem::IPopup& popup) override;
    Task<> PlayClose(Revizidur::PopupSystem::IPopup& popup) override;

protected:
    /// `progress` is eased, and runs from 0 to 1 either way.
    virtual void ShowOpening(float progress) = 0;
    virtual void ShowClosing(float progress) { ShowOpening(1 - progress); }

private:
    Task<> Play(void (TweenPopupAnimator::*show)(float), float seconds, Curve ease);

    float openAnimationTime = 0.5F;
    float closeAnimationTime = 0.5F;
    Curve openEase{{0, 0}, {1, 1}};
    Curve closeEase{{0, 0}, {1, 1}};
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
