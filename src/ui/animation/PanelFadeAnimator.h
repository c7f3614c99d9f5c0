#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"

namespace Com::Pelvanto::Nyra::UI::Animation {

/// Fades a panel in while it slides down, and out while it slides up. A panel that is off the screen changes at once.
class PanelFadeAnimator final : public Component {
public:
    static constexpr float TweenTime = 0.1F;

    void Describe(Fields& fields) override;

    void SetUiCamera(Camera* value) { uiCamera = value; }
    /// Hidden and up.
    void SetDefault();
    Task<> FadeIn(bool immediately);
    Task<> FadeOut(bool immediately);

private:
    Task<> FadeTo(float alpha, float y, bool immediately);
    void Show(float alpha, float y);
    void ShowParticles(bool show) const;

    Ref<CanvasGroup> canvasGroup;
    Ref<Node> targetTransform;
    float upPosition = 300;
    float downPosition = 0;
    /// Active only while the panel is in.
    std::vector<Ref<Node>> particles;
    Ref<Camera> uiCamera;
};

} // namespace Com::Pelvanto::Nyra::UI::Animation
