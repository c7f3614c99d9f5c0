/*
 * Converts between world, viewport and screen points, and builds the matrix that the world is
 * drawn with. CameraToWorld gives the place and turn, and HalfView the extent of the view at a
 * distance; the conversions and ViewProjection rest on these two, so that picking agrees with
 * drawing. Nothing is cached: the node and the screen's size are read at each call.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

constexpr float NearestDistance = 0.1F;
constexpr float FarthestDistance = 10000;

} // namespace

NYRA_COMPONENT(Camera)

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    FindAll(cameras);
    return cameras;
}

void Camera::FindAll(std::vector<Camera*>& cameras) {
    cameras.clear();
    World::Get().ForEach<Camera>([&cameras](Camera& camera) {
        if (camera.IsActiveAndEnabled()) {
            // Inserting after the cameras of equal depth keeps those in the order in which the
            // world visits them.
            cameras.insert(std::ranges::upper_bound(cameras, camera.Depth(), {}, &Camera::Depth), &camera);
        }
    });
}

void Camera::Describe(Fields& fields) {
    fields.Optional("depth", depth);
    fields.Optional("layers", cullingMask);
    fields.Optional("background", background);
    fields.Optional("viewport", viewport);
    fields.Optional("size", orthographicSize);
    fields.Optional("perspective", perspective);
    fields.Optional("fieldOfView", fieldOfView);
}

Rect Camera::PixelRect() const {
    return PixelRect(Screen::Get().Size());
}

Rect Camera::PixelRect(Vec2 targetSize) const {
    // A viewport over the right half of an 800 by 600 target gives x from 400 to 800.
    return Rect::FromCorners(viewport.Min() * targetSize, viewport.Max() * targetSize);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfView(NearestDistance);
    // A frustum is given by its extent at the near plane, hence HalfView(NearestDistance). The
    // orthographic range starts behind the camera, so things at or behind its own plane are drawn
    // too.
    const Mat4 projection =
        perspective ? glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearestDistance, FarthestDistance)
                    : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -FarthestDistance, FarthestDistance);
    return projection * glm::inverse(CameraToWorld());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    return {PixelRect().At(inViewport), inViewport.z};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld(pixels.IsEmpty() ? Vec2(0.5F) : (point - pixels.Min()) / pixels.Size(), distance);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = TransformPoint(glm::inverse(CameraToWorld()), point);
    // Undoes ViewportToWorld: 3 to the right where half the view is 6 gives (0.5 + 1) / 2 = 0.75.
    return {(Vec2(local) / HalfView(local.z) + 1.0F) / 2.0F, local.z};
}

Vec3 Camera::ViewportToWorld(Vec2 point, float distance) const {
    return TransformPoint(CameraToWorld(), {(point * 2.0F - 1.0F) * HalfView(distance), distance});
}

Ray Camera::ScreenToRay(Vec2 point) const {
    // With perspective the view has no extent at distance 0, so the rays start at the camera
    // itself. Otherwise they start across its plane and run parallel.
    const Vec3 origin = ScreenToWorld(point);
    return {origin, Normalized(ScreenToWorld(point, 1) - origin)};
}

/// A camera follows its node's place and turn, but not its scale.
Mat4 Camera::CameraToWorld() const {
    Mat4 matrix = GetNode().WorldMatrix();
    for (int axis = 0; axis < 3; ++axis) {
        matrix[axis] = Normalized(matrix[axis]);
    }
    return matrix;
}

Vec2 Camera::HalfView(float distance) const {
    // At 60 degrees and a distance of 10 this is 10 * tan(30°), about 5.77, while an orthographic
    // view has the same height at any distance.
    const float height = perspective ? distance * std::tan(glm::radians(fieldOfView) / 2) : orthographicSize;
    return {height * Aspect(), height};
}

} // namespace Platform
