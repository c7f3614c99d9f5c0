#pragma once

#include "ui/popups/panels/BaseAnimatedPanel.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// A case file that flies in from a card, grows and opens its two halves; and the same backwards. On scaled time.
class AnimatedFile final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its scale where it flies in from.
    float CloseScale() const { return closeScale; }
    void SetCloseScale(float value) { closeScale = value; }

    void ResetView();

    /// Flies in from `position`, in the world; without one it is in its place at once.
    Task<> Open(std::optional<Vec3> position = {});
    Task<> Close();

private:
    Vec2 OpenPosition() const { return {0, openPositionY}; }
    Task<> Move(Vec2 position, float scale);

    float animationTime = 0.5F;
    float openScale = 1;
    float closeScale = 1;
    float openPositionY = 0;
    Ref<BaseAnimatedPanel> leftPanel;
    Ref<BaseAnimatedPanel> rightPanel;
    /// Where it flew in from.
    std::optional<Vec2> targetPosition;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
