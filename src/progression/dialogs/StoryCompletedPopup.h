#pragma once

#include "ui/popups/BasePopupExtended.h"

namespace Platform {
class Image;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Celebrates a solved case, whatever the time scale, and closes by itself. It then runs "onCompleted".
class StoryCompletedPopup final : public BasePopupExtended {
public:
    void Describe(Fields& fields) override;

    Task<> OnOpening(PopupArgs args) override;
    Task<> OnOpened(PopupArgs args) override;
    Task<> OnClosed() override;

private:
    void Animate();

    /// Its width reveals the banner.
    Ref<Node> mask;
    Ref<Image> glow;
    Ref<Node> animations;
    std::function<void()> onCompleted;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
