#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Anchors its node, whose parent covers the screen, to the part of the screen that no notch hides.
class SafeArea final : public Component {
public:
    /// Follows the screen now, without waiting for the next frame.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
};

} // namespace Platform
