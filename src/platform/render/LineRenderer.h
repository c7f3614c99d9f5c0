#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace Platform {

/// A ribbon through a list of points, with its sprite, if it has one, stretched along it.
class LineRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// In the world, or in the node's space when `worldSpace` is off.
    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> value) { points = std::move(value); }
    void SetWidth(float value) { width = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    void Draw(DrawList& list) override;

private:
    std::vector<Vec3> points;
    SpritePtr sprite;
    float width = 0.1F;
    Color color;
    Blend blend = Blend::Normal;
    bool worldSpace = true;
};

} // namespace Platform
