#pragma once

#include "platform/render/Graphic.h"

namespace Platform {

/// Shows a texture, or a sprite, repeated as often as its `UvRect` is wide and high. Without either it shows nothing.
class RawImage final : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// The part that is shown: (0, 0, 1, 1) is all of it once, from the bottom left.
    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value) { uvRect = value; }

protected:
    void Emit(DrawList& list, Color shade) override;

private:
    SpritePtr sprite;
    Rect uvRect{0, 0, 1, 1};
};

} // namespace Platform
