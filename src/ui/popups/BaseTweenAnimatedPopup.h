#pragma once

#include "ui/popups/BasePopupExtended.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

class BasePopupAnimator;

/// A popup that opens and closes with an animator: the one its template names, or else the first on its own node.
class BaseTweenAnimatedPopup : public BasePopupExtended, public Revizidur::PopupSystem::IAnimatedPopup {
public:
    void Describe(Fields& fields) override;

    Task<> PlayOpenAnimation() override;
    Task<> PlayCloseAnimation() override;

    /// Without the click sound.
    void CloseClick() override { ClosePopup(); }

protected:
    BasePopupAnimator& GetAnimator() const;

private:
    Ref<BasePopupAnimator> basePopupAnimator;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
