#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace Platform {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// Shows the world from its node, looking along +z. Cameras are drawn over one another, lowest depth first.
/// Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    /// The active and enabled cameras, lowest depth first.
    static std::vector<Camera*> All();
    /// The same, into a list that is used again.
    static void FindAll(std::vector<Camera*>& cameras);

    void Describe(Fields& fields) override;

    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }

    /// The layers that it draws.
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask value) { cullingMask = value; }

    /// The colour that it fills its viewport with first; none keeps what lies beneath.
    const std::optional<Color>& Background() const { return background; }
    void SetBackground(std::optional<Color> value) { background = value; }

    /// Its part of the screen, from (0, 0) to (1, 1).
    const Rect& ViewportRect() const { return viewport; }
    void SetViewportRect(const Rect& value) { viewport = value; }

    bool IsOrthographic() const { return !perspective; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }

    /// Its viewport on the screen.
    Rect PixelRect() const;
    Rect PixelRect(Vec2 targetSize) const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    float Aspect() const;
    Mat4 ViewProjection() const;

    /// The result's z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The point `distance` in front of the camera. Outside the viewport it extrapolates.
    Vec3 ScreenToWorld(Vec2 point, float distance = 0) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec2 point, float distance = 0) const;
    Ray ScreenToRay(Vec2 point) const;

private:
    Mat4 CameraToWorld() const;
    Vec2 HalfView(float distance) const;

    float depth = 0;
    LayerMask cullingMask;
    std::optional<Color> background;
    Rect viewport{0, 0, 1, 1};
    bool perspective = false;
    float orthographicSize = 6;
    /// From the bottom of the view to its top, in degrees.
    float fieldOfView = 60;
};

} // namespace Platform
