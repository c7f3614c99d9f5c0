#pragma once

#include "platform/ui/Mask.h"

namespace Platform {

/// Shows the graphics below only where the graphic on its own node is opaque; or, inverted, only where it is not.
class ImageMask final : public Mask {
public:
    void Describe(Fields& fields) override;
    Rect Bounds() const override;
    void Apply(DrawList& list) override;
    bool ShowsGraphic() const override { return showGraphic; }

private:
    bool showGraphic = false;
    bool inverted = false;
};

} // namespace Platform
