#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

#include <tuple>

namespace Platform {

class Graphic;

/// Draws the graphics below its node, parents first and later siblings on top.
///
/// An outermost canvas covers its camera's view, or the whole screen above every camera when it has none; the camera
/// must not be below it. A canvas within another can be switched off or sorted by itself. Disabling a canvas hides
/// its graphics and stops their taps, but leaves its nodes active.
class Canvas final : public Drawable {
public:
    static constexpr float DefaultReferenceHeight = 1800;

    /// Of two canvases, the greater is on top: overlay, camera depth, sorting order, nearness, place in the tree.
    using Rank = std::tuple<bool, float, int, float, std::vector<int>>;

    /// The canvas on a node or nearest above it, or none.
    static Canvas* Of(const Node& node);
    /// A screen point in the space of a node of some canvas. A node without area gives its origin.
    static Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
    /// Where a point in a node's space is on the screen.
    static Vec2 LocalToScreen(const Node& node, Vec2 localPoint);
    /// The upright rectangle around a node on the screen.
    static Rect ScreenRect(const Node& node);
    /// Whether a graphic on this node would be drawn: active, on enabled canvases, and not faded out.
    static bool Shows(const Node& node);

    void Describe(Fields& fields) override;

    const Canvas& Root() const;
    /// The camera of the outermost canvas; none for an overlay.
    Camera* WorldCamera() const { return Root().camera.Get(); }
    void SetReferenceHeight(float value);

    /// False for a nested canvas that is drawn in its turn within the one above.
    bool SortsItself() const { return overrideSorting || Outer() == nullptr; }
    Rank GetRank() const;
    /// The topmost graphic that takes taps at a screen point, leaving out nested canvases that sort themselves.
    Graphic* Raycast(Vec2 screenPoint) const;
    /// Sizes and places an outermost canvas to cover its view. The layout step calls it every frame.
    void Fit();

    bool IsSeenBy(const Camera& viewer) const override;
    bool IsOverlay() const override;
    void Draw(DrawList& list) override;

protected:
    void OnCreate() override;
    void OnEnable() override { Fit(); }

private:
    Canvas* Outer() const;
    bool IsSwitchedOn() const;
    Rect ViewRect() const;

    Ref<Camera> camera;
    float referenceHeight = DefaultReferenceHeight;
    float planeDistance = 10;
    bool overrideSorting = false;
};

} // namespace Platform
