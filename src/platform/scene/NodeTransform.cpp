// The half of Node that deals with rectangles and matrices.
#include "platform/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

// Each step multiplies on the right, so a point is scaled first, then turned about z, x and y, and
// moved last.
Mat4 Compose(Vec3 position, Vec3 angles, Vec3 scale) {
    Mat4 matrix = glm::translate(Mat4(1), position);
    for (const int axis : {1, 0, 2}) {
        if (angles[axis] != 0) {
            matrix = glm::rotate(matrix, glm::radians(angles[axis]), Vec3(axis == 0, axis == 1, axis == 2));
        }
    }
    // Flat things are often scaled to nothing in depth, which must not make the matrix singular.
    return glm::scale(matrix, Vec3(scale.x, scale.y, scale.z != 0 ? scale.z : 1));
}

} // namespace

template <class T>
void Node::Change(T& field, T value, bool changesLayout) {
    if (field != value) {
        field = value;
        MarkStale();
        if (changesLayout) {
            TouchLayout();
        }
    }
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(pose.anchorMin, min, true);
    Change(pose.anchorMax, max, true);
}

void Node::SetPivot(Vec2 value) {
    Change(pose.pivot, value, true);
}

void Node::SetAnchoredPosition(Vec2 value) {
    Change(pose.position, Vec3(value, pose.position.z), false);
}

void Node::SetSizeDelta(Vec2 value) {
    Change(pose.sizeDelta, value, true);
}

// Inverts OffsetMin and OffsetMax. With min 10, max -10 and pivot 0.5 on an axis, the size delta
// is -20 and the position 10 - 10 = 0.
void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * pose.pivot);
}

Rect Node::WorldRect() const {
    return LocalRect().Mapped([this](Vec2 point) { return ToWorld({point, 0}); });
}

void Node::TouchLayout() {
    for (Node* node = this; node != nullptr; node = node->parent) {
        ++node->layoutRevision;
    }
}

// The stored position is relative to the anchor point, which Placed adds back.
void Node::SetLocalPosition(Vec3 value) {
    Change(pose.position, value - Vec3(AnchorPoint(), 0), false);
}

void Node::SetLocalScale(Vec3 value) {
    Change(pose.scale, value, false);
}

void Node::SetLocalAngles(Vec3 value) {
    Change(pose.angles, value, false);
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(parent != nullptr ? parent->ToLocal(value) : value);
}

Vec3 Node::ToLocal(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // A determinant that is zero, subnormal, infinite or NaN has no usable inverse, hence the zero
    // vector.
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (world - Position()) : Vec3(0);
}

void Node::TakePlace(const WorldPlace& place) {
    const Vec3 outer = parent != nullptr ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // Under a parent of world scale 2, a wanted scale of 3 becomes 1.5. Where the parent's
        // scale is zero no factor could restore it, so the axis keeps its own. Writing the field
        // directly bypasses Change, so MarkStale must follow.
        pose.scale[axis] = outer[axis] != 0 ? place.scale[axis] / outer[axis] : pose.scale[axis];
    }
    MarkStale();
    SetLocalRotation(place.rotation - (parent != nullptr ? parent->Rotation() : 0));
    SetSize(place.size);
    SetPosition(place.position);
}

const Node::Placement& Node::Placed() const {
    // Computed on first use after a change. Reading the parent's matrix brings the ancestors up to
    // date first, so a fresh node never sits under a stale one; MarkStale relies on that to stop
    // early.
    if (placement.stale) {
        const Vec2 size = AnchorSpan() + pose.sizeDelta;
        // The pivot is the origin: size 100 by 40 with pivot (0.5, 0) spans (-50, 0) to (50, 40).
        placement.rect = Rect::FromCorners(-size * pose.pivot, size - size * pose.pivot);
        placement.localPosition = pose.position + Vec3(AnchorPoint(), 0);
        const Mat4 local = Compose(placement.localPosition, pose.angles, pose.scale);
        placement.world = parent != nullptr ? parent->WorldMatrix() * local : local;
        placement.stale = false;
    }
    return placement;
}

Vec2 Node::AnchorSpan() const {
    // Anchors at 0 and 1 under a parent 200 wide span 200, so the node stretches with it; equal
    // anchors span nothing, leaving the size delta as the whole size.
    return parent != nullptr ? parent->Size() * (pose.anchorMax - pose.anchorMin) : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    // The pivot picks the point between the anchors: with anchors 0.2 and 0.8, pivot 0.5 gives 0.5
    // of the parent's rectangle and pivot 0 gives 0.2.
    return parent != nullptr ? parent->LocalRect().At(glm::mix(pose.anchorMin, pose.anchorMax, pose.pivot)) : Vec2(0);
}

void Node::MarkStale() {
    // Everything below a stale node is stale already.
    if (!std::exchange(placement.stale, true)) {
        for (const auto& child : children) {
            child->MarkStale();
        }
    }
}

} // namespace Platform
