#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Ref.h"
#include "ui/popups/PopupArgs.h"

namespace Revizidur::PopupSystem {

/// A popup is on the stack while it is Opening or Open.
enum class PopupState { Closed, Opening, Open, Closing };

/// What the controller asks of a popup's component. An opening goes OnOpening, SetActive, OnOpened, the animation; a
/// closing goes the animation, OnClosing, SetActive, OnClosed. A close can begin at any wait of the opening.
class IPopup {
public:
    /// Whether it leaves the popups and cameras below it drawn.
    virtual bool DisableCull() const = 0;
    virtual void SetDisableCull(bool value) = 0;

    /// The key that it is opened by.
    virtual std::string PopupKey() const = 0;

    /// The controller keeps this up to date, also when a step fails.
    virtual PopupState State() const = 0;
    virtual void SetState(PopupState state) = 0;

    virtual Task<> OnOpening(PopupArgs args) = 0;
    virtual void SetActive(bool active) = 0;
    virtual Task<> OnOpened(PopupArgs args) = 0;
    virtual Task<> OnClosing() = 0;
    virtual Task<> OnClosed() = 0;

    // These three are started and not waited for.
    virtual Task<> OnUnfocus(Ref<IPopup> openingPopup) = 0;
    virtual Task<> OnRefocus(PopupArgs args, Ref<IPopup> closingPopup) = 0;
    virtual Task<> ProcessMessage(PopupArgs args) = 0;

    /// Hides it, or shows it again, because of a popup above.
    virtual Task<> CullSelf(bool enable) = 0;
    /// Tells the popup that has become the top, or that is closing, before the others are culled.
    virtual Task<> PreCull(bool enable) = 0;
    virtual Task<> DestroySelf() = 0;

protected:
    virtual ~IPopup() = default;
};

/// A popup that the controller lets animate.
class IAnimatedPopup {
public:
    virtual Task<> PlayOpenAnimation() = 0;
    virtual Task<> PlayCloseAnimation() = 0;

protected:
    virtual ~IAnimatedPopup() = default;
};

struct PopupData {
    /// The popup that opened; after a close, the new top if there is one.
    Ref<IPopup> activePopup;
    /// The top before the open if there was one; after a close, the popup that closed.
    Ref<IPopup> previousPopup;
};

} // namespace Revizidur::PopupSystem
