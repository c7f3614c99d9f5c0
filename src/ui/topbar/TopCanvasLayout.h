#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "ui/topbar/TopCanvasViewLayout.h"

namespace Com::Pelvanto::Nyra::TopBar {

class BaseAnimation;

/// The strip of counters, which slides in and out at the top of the screen on unscaled time.
class TopCanvasLayout final : public Component {
public:
    static constexpr float VisibleYPosition = -55;
    static constexpr float HiddenYPosition = 230;
    static constexpr float TweenTime = 0.1F;

    void Describe(Fields& fields) override;

    void Initialize();
    /// What the strip shows, or is on its way to showing.
    TopCanvasViewLayout ActiveViewLayout() const { return activeViewLayout; }
    void SetActiveViewLayout(TopCanvasViewLayout value) { activeViewLayout = value; }
    /// Switches each counter on or off.
    void SetViews(TopCanvasViewLayout layout);

    Task<> Show(bool immediately = false);
    Task<> Hide(bool immediately = false);
    /// Leaves the strip where it is. Whoever waits for the slide gets a cancellation.
    void StopSlide();

private:
    Task<> Slide(float y, Ease ease);
    /// Puts every flight on its counter, at the end of the frame.
    Task<> LayoutAnimations();

    Ref<Node> goldView;
    Ref<Node> energyView;
    Ref<Node> hintView;
    Ref<Node> starView;
    Ref<Node> inventoryView;
    std::vector<Ref<BaseAnimation>> animations;

    /// Whether the strip counts as shown. Hiding it at once leaves this alone.
    bool active = true;
    TopCanvasViewLayout activeViewLayout = TopCanvasViewLayout::None;
    Tween slide;
    CancellationSource slideCancellation;
};

} // namespace Com::Pelvanto::Nyra::TopBar
