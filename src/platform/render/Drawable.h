#pragma once

#include "platform/async/Enum.h"
#include "platform/scene/Component.h"

namespace Platform {

class Camera;
class DrawList;

/// How a drawable answers to the sprite masks that its camera sees.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };
NYRA_ENUM(MaskInteraction, None, VisibleInside, VisibleOutside)

/// A component that cameras draw while it is active and enabled: by sorting order, then from far to near, then in
/// the order of the hierarchy.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// By default, whether the camera's culling mask has the node's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// An overlay is drawn after every camera and by none of them; its world units are the screen's pixels.
    virtual bool IsOverlay() const { return false; }

    /// Whether it gives its shape to the camera's sprite mask instead of being shown.
    virtual bool IsMask() const { return false; }
    virtual MaskInteraction GetMaskInteraction() const { return MaskInteraction::None; }

    /// Adds the geometry. The list's transform is the node's, and its state is put back afterwards.
    virtual void Draw(DrawList& list) = 0;

private:
    int sortingOrder = 0;
};

} // namespace Platform
