#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Fades its node and all below it as one, and can stop them taking taps. Alpha 0 alone stops nothing.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The product of the groups on a node and above it.
    static float AlphaOf(const Node& node);
    /// False when a group on the node or above it is not interactable.
    static bool AllowInteraction(const Node& node);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = std::clamp(value, 0.0F, 1.0F); }
    /// When false, the buttons below still catch taps but do not answer them.
    void SetInteractable(bool value) { interactable = value; }
    /// When false, taps pass through everything below.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1.0F;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace Platform
