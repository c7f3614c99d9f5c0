#pragma once

#include "ui/popups/BasePopup.h"

namespace Platform {
class Animator;
}

namespace Revizidur::PopupSystem {

/// A popup whose animations are states of an Animator. One that the animator lacks counts as played.
class BaseAnimatedPopup : public BasePopup, public IAnimatedPopup {
public:
    void Describe(Fields& fields) override;

    Task<> PlayOpenAnimation() override { return PlayState(OpenState()); }
    Task<> PlayCloseAnimation() override { return PlayState(CloseState()); }

protected:
    virtual std::string OpenState() const { return "Open"; }
    virtual std::string CloseState() const { return "Close"; }

private:
    Task<> PlayState(std::string name);

    Ref<Animator> animator;
};

} // namespace Revizidur::PopupSystem
