#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace Platform {

class DrawList;

/// Limits where the graphics below its node are drawn and take taps.
class Mask : public Component {
public:
    /// In the node's space. No tap outside it reaches a graphic below.
    virtual Rect Bounds() const = 0;
    /// Narrows the list, whose transform is the node's, for all that follows.
    virtual void Apply(DrawList& list) = 0;
    /// Whether the graphic on the mask's own node is drawn.
    virtual bool ShowsGraphic() const { return true; }
};

} // namespace Platform
