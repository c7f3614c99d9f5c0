#pragma once

#include "platform/async/Enum.h"
#include "platform/storage/Json.h"

namespace Platform {

/// An index into a `Vec2`.
enum Axis { AxisX, AxisY };

/// What a node asks of its layout group along one axis. A negative member means no opinion.
struct LayoutSize {
    float min = -1.0F;
    float preferred = -1.0F;
    /// This node's share of the room that is left over.
    float flexible = -1.0F;
};

enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
NYRA_ENUM(ChildAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// 0 at the left or top, 1 at the right or bottom.
constexpr float AlignmentAlong(ChildAlignment alignment, Axis axis) {
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == AxisX ? index % 3 : index / 3) * 0.5F;
}

/// Margins inside a rectangle, written `[left, top, right, bottom]` or as one number for all four.
struct Padding {
    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;

    /// The left or top margin.
    float Leading(Axis axis) const { return axis == AxisX ? left : top; }
    float Total(Axis axis) const { return axis == AxisX ? left + right : top + bottom; }
};

class ReadContext;
template <class T>
struct FieldTraits;

template <>
struct FieldTraits<Padding> {
    static void Read(Padding& padding, const Json& json, ReadContext& context);
};

} // namespace Platform
