#pragma once

#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Com::Pelvanto::Nyra::Gameplay {

class SecretObject;

/// Shows the secret object that has just been found. It takes "levelModel" and "objectId", and runs "onCompleted" when
/// it has closed.
class SecretObjectPopup final : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Describe(Fields& fields) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnOpened(PopupSystem::PopupArgs args) override;
    Task<> OnClosed() override;

private:
    void ContinueClick();

    Ref<SecretObject> secretObjectView;
    /// Switched on for each showing, which starts its sparkle.
    Ref<Node> effects;
    std::function<void()> onCompleted;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
