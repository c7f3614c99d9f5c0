#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "ui/popups/PopupArgs.h"

namespace Platform {
class Camera;
class Canvas;
class GraphicRaycaster;
} // namespace Platform

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// One layer of the home screen, on a canvas of its own. As a tab it is initialised once, and then opens and closes
/// any number of times; closed, it stays alive with its canvas off. An override calls its base.
class BaseUIController : public Component {
public:
    using Args = Revizidur::PopupSystem::PopupArgs;

    static constexpr float TweenTime = 0.4F;

    void Describe(Fields& fields) override;

    virtual void Initialize() {}
    /// Called as the scene goes.
    virtual void Dispose() {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overrides may be coroutines.
    virtual Task<> OnOpening(Args /*args*/) { return {}; }
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    /// `left`: the tabs move to the left. Nothing slides to or from the mansion.
    virtual Task<> AnimateOut(bool left, int newIndex);
    virtual Task<> AnimateIn(bool left, int oldIndex);
    virtual void ProcessMessage(const Args& /*args*/) {}

    /// Switches the canvas and its taps. The nodes stay active.
    void SetActive(bool active) const;
    bool IsActive() const;

protected:
    /// Take `node` from the middle to `width` beside it, and from there to the middle.
    static Task<> SlideOut(Node& node, float width, bool left, int newIndex);
    static Task<> SlideIn(Node& node, float width, bool left, int oldIndex);
    /// How much of the world a camera shows across.
    static float ViewWidth(const Camera& camera);

    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> graphicRaycaster;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::UI
