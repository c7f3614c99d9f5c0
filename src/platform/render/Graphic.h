#pragma once

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Something that a canvas draws in its node's rectangle and that can take taps.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Multiplied into the colour when drawing. It belongs to whoever shows a passing state, such as a pressed button.
    void SetTint(Color value) { tint = value; }

    bool RaycastTarget() const { return raycastTarget; }

    /// The size that a layout should give it. Cheap enough to ask every frame.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    /// Draws it at its node, within the list's alpha, clip and mask, and leaves the list's state as it was.
    void Draw(DrawList& list);

protected:
    explicit Graphic(bool raycastTarget = true) : raycastTarget(raycastTarget) {}

    /// Adds the geometry, in the node's own space. `shade` is the colour with the tint applied.
    virtual void Emit(DrawList& list, Color shade) = 0;

private:
    Color color{1, 1, 1, 1};
    Color tint{1, 1, 1, 1};
    Blend blend = Blend::Normal;
    bool greyscale = false;
    bool raycastTarget;
};

} // namespace Platform
