/*
 * Builds a ball as a grid of points in the node's space, each with its map coordinate and its
 * light already worked into its colour. The grid is made anew at each draw. PointAt places the
 * points, and Triangles joins them by index, so both loops must agree on the order: row by row,
 * with Columns + 1 points to a row.
 */
#include "platform/render/SphereRenderer.h"

#include "platform/assets/AssetFields.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Fields.h"

#include <numbers>

namespace Platform {
namespace {

constexpr int Columns = 72;
constexpr int Rows = 36;
// Of length one, so that its dot product with a unit normal is the cosine of the angle between
// them.
constexpr Vec3 TowardsLight{-0.36F, 0.48F, -0.8F};

/// Anticlockwise as seen from outside.
std::vector<int> Triangles() {
    std::vector<int> indices;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Each cell gives two triangles. The first has low 0 and high 73, and so gives 0, 1,
            // 74 and 0, 74, 73.
            const int low = row * (Columns + 1) + column;
            const int high = low + Columns + 1;
            indices.insert(indices.end(), {low, low + 1, high + 1, low, high + 1, high});
        }
    }
    return indices;
}

} // namespace

NYRA_COMPONENT(SphereRenderer)

void SphereRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Required("sprite", sprite);
    fields.Optional("radius", radius);
    fields.Optional("color", color);
    fields.Optional("shading", shading);
}

// The middle of the map, (0.5, 0.5), has longitude and latitude 0 and lands at (0, 0, -radius).
Vec3 SphereRenderer::PointAt(Vec2 mapFraction) const {
    const float longitude = (mapFraction.x - 0.5F) * 2 * std::numbers::pi_v<float>;
    const float latitude = (mapFraction.y - 0.5F) * std::numbers::pi_v<float>;
    const float ring = std::cos(latitude);
    return radius * Vec3(ring * std::sin(longitude), std::sin(latitude), -ring * std::cos(longitude));
}

void SphereRenderer::Draw(DrawList& list) {
    if (!sprite || !sprite->IsLoaded()) {
        return;
    }
    // Only the upper 3 by 3 part is kept: the light depends on how the node is turned, not on
    // where it stands.
    const glm::mat3 turn(GetNode().WorldMatrix());
    std::vector<Vertex> vertices;
    // Both loops include their last value. Column 72 lies where column 0 does but has the map's
    // right edge, so no cell runs backwards across the map.
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            const Vec2 fraction = Vec2(column, row) / Vec2(Columns, Rows);
            const Vec3 point = PointAt(fraction);
            // A point that faces the light keeps 1. One at a right angle to it or beyond gets 1 -
            // shading, which is 0.4 by default.
            const float light = 1 - shading * (1 - Clamp01(glm::dot(Normalized(turn * point), TowardsLight)));
            vertices.push_back({point, sprite->Uv(fraction), (color * light).WithAlpha(color.a)});
        }
    }
    list.SetCullBackFaces(true);
    list.AddTriangles(sprite->GetTexture(), vertices, Triangles());
}

} // namespace Platform
