#pragma once

#include "ui/popups/panels/BaseAnimatedPanel.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// A page that slides out from behind the other half and then grows. Its node needs a CanvasGroup.
class LeaderboardPanelAnimation final : public BaseAnimatedPanel {
public:
    void Describe(Fields& fields) override;

    void ResetView() override;
    Task<> Open() override;
    Task<> Close() override;

private:
    float openDelay = -1;
    float closeScale = 0.75F;
    float openScale = 1;
    Vec2 closePosition{0, -88};
    Vec2 openPosition{565, -88};
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
