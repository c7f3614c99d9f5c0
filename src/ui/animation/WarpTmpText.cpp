/*
 * Bends a label by lifting each glyph along a curve and turning it to the curve's slope.
 * SetCurveScale gives the label a function with its own copies of the curve and scale, so a later
 * change to either field needs another call to show.
 */
#include "ui/animation/WarpTmpText.h"

#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::UI {

namespace {

/// The share of the text's width over which the curve's slope is taken.
constexpr float SlopeStep = 0.0001F;

void Bend(std::span<PlacedGlyph> glyphs, const Curve& curve, float scale) {
    float minX = std::numeric_limits<float>::max();
    float maxX = -minX;
    for (const PlacedGlyph& glyph : glyphs) {
        minX = std::min(minX, glyph.corners[0].x);
        maxX = std::max(maxX, glyph.corners[2].x);
    }
    for (PlacedGlyph& glyph : glyphs) {
        const Vec2 foot{(glyph.corners[0].x + glyph.corners[2].x) / 2, glyph.baseline};
        // In a text from 0 to 200, a glyph from 40 to 60 has its foot at 50, so it reads the curve
        // at 0.25.
        const float along = InverseLerp(minX, maxX, foot.x);
        const float lift = curve.Evaluate(along) * scale;
        const Vec2 tangent =
            Normalized(Vec2(SlopeStep * (maxX - minX), curve.Evaluate(along + SlopeStep) * scale - lift));
        // The columns are the tangent and its perpendicular, so a flat curve leaves the glyph
        // upright.
        const glm::mat2 tilt{tangent.x, tangent.y, -tangent.y, tangent.x};
        for (Vec2& corner : glyph.corners) {
            corner = foot + Vec2(0, lift) + tilt * (corner - foot);
        }
    }
}

} // namespace

NYRA_COMPONENT(WarpTmpText)

void WarpTmpText::Describe(Fields& fields) {
    fields.Optional("vertexCurve", vertexCurve);
    fields.Optional("curveScale", curveScale);
}

void WarpTmpText::SetCurveScale(float value) {
    curveScale = value;
    GetNode().Require<Label>().SetWarp([curve = vertexCurve, value](auto glyphs) { Bend(glyphs, curve, value); });
}

} // namespace Com::Pelvanto::Nyra::UI
