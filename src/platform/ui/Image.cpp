/*
 * Draws a sprite, or a plain colour without one, as a whole, as tiles or as a partial fill. Emit
 * works out the drawn rectangle and picks one of four emitters. The partial ones describe
 * positions as fractions of that rectangle, and VertexAt uses the same fraction for the place and
 * the texture coordinate, so a cut picture is never squeezed. The two functions at the end start
 * unpacking packed textures before they are drawn.
 */
#include "platform/ui/Image.h"

#include "platform/assets/AssetFields.h"
#include "platform/render/PackedTexture.h"
#include "platform/render/SpriteRenderer.h"

#include <numbers>

namespace Platform {

namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

/// Where a line from the middle of the unit square leaves it, this much of a turn clockwise from the top.
Vec2 OnEdge(float turns) {
    const Vec2 direction{std::sin(turns * Turn), std::cos(turns * Turn)};
    // Dividing by the larger component pushes the direction out to the square's edge. An eighth of
    // a turn gives (0.71, 0.71) and so the corner (1, 1). The larger component is at least 0.7, so
    // the divisor is never zero.
    return 0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

bool HasBorder(const Sprite& sprite) {
    const SpriteBorder& border = sprite.Border();
    return border.left + border.top + border.right + border.bottom > 0;
}

} // namespace

NYRA_COMPONENT(Image)

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("type", type);
    fields.Optional("preserveAspect", preserveAspect);
    fields.Optional("borderScale", borderScale);
    fields.Optional("fillMethod", fillMethod);
    fields.Optional("fillAmount", fillAmount);
    fields.Optional("fillReversed", fillReversed);
}

void Image::SetSprite(SpritePtr value) {
    // Setting the same sprite again must not cause a new layout.
    if (value != sprite) {
        sprite = std::move(value);
        GetNode().TouchLayout();
    }
}

void Image::SetNativeSize() {
    if (sprite) {
        GetNode().SetSize(sprite->Size());
    }
}

void Image::Emit(DrawList& list, Color shade) {
    if (sprite && !sprite->IsLoaded()) {
        return;
    }
    const Rect rect = DrawnRect();
    // Tiled without a sprite falls through to the plain rectangle, since EmitTiles dereferences
    // the sprite. A full fill is drawn whole as well.
    if (type == ImageType::Tiled && sprite) {
        EmitTiles(list, rect, shade);
    } else if (type != ImageType::Filled || fillAmount >= 1) {
        EmitWhole(list, rect, shade);
    } else if (fillMethod == FillMethod::Radial) {
        EmitSector(list, rect, shade);
    } else {
        EmitBar(list, rect, shade);
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = GetNode().LocalRect();
    // A sprite with an empty side has no aspect to keep and would cause a division by zero below.
    if (!preserveAspect || !sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) {
        return rect;
    }
    // A 50 x 50 sprite in a 200 x 100 rectangle has ratios 4 and 2; the smaller one makes it 100 x
    // 100, centred.
    const Vec2 fit = rect.Size() / sprite->Size();
    return Rect::FromCenter(rect.Center(), sprite->Size() * std::min(fit.x, fit.y));
}

void Image::EmitWhole(DrawList& list, const Rect& rect, Color shade) const {
    if (!sprite) {
        list.AddRect(rect, shade);
    } else if (type != ImageType::Simple && !preserveAspect && HasBorder(*sprite)) {
        list.AddSlicedSprite(*sprite, rect, shade, borderScale);
    } else {
        list.AddSprite(*sprite, rect, shade);
    }
}

void Image::EmitTiles(DrawList& list, const Rect& rect, Color shade) const {
    // A tile is at least one unit on each side, which rules out a division by zero and limits the
    // number of tiles.
    const Vec2 tile = glm::max(sprite->Size() * borderScale, 1.0F);
    // The count keeps its fraction: a width of 250 with tiles of 100 gives 2.5, so three columns
    // are drawn and the last shows only the left half of its tile.
    const Vec2 count = rect.Size() / tile;
    for (int row = 0; row < CeilToInt(count.y); ++row) {
        for (int column = 0; column < CeilToInt(count.x); ++column) {
            const Vec2 cell(column, row);
            const Vec2 corner = rect.Min() + cell * tile;
            const Rect part = Rect::FromCorners({}, glm::min(count - cell, 1.0F));
            EmitPart(list, Rect::FromCorners(corner, corner + tile), part, shade);
        }
    }
}

void Image::EmitBar(DrawList& list, const Rect& rect, Color shade) const {
    // A reversed fill of 0.25 starts at 0.75 and so covers the last quarter.
    const float start = fillReversed ? 1 - fillAmount : 0;
    const Rect part =
        fillMethod == FillMethod::Horizontal ? Rect{start, 0, fillAmount, 1} : Rect{0, start, 1, fillAmount};
    if (sprite && HasBorder(*sprite)) {
        // A bordered sprite is laid out at full size and then clipped, so its border keeps its
        // shape as the fill changes. EmitPart could only stretch it as a single quad.
        list.ClipTo(Rect::FromCorners(rect.At(part.Min()), rect.At(part.Max())));
        EmitWhole(list, rect, shade);
    } else {
        EmitPart(list, rect, part, shade);
    }
}

void Image::EmitSector(DrawList& list, const Rect& rect, Color shade) const {
    // Steps of an eighth of a turn land on every corner of the square, so the straight edges
    // between them follow its outline.
    constexpr int Eighths = 8;
    const float direction = fillReversed ? -1 : 1;
    std::vector<Vertex> corners{VertexAt(rect, Vec2(0.5F), shade), VertexAt(rect, OnEdge(0), shade)};
    std::vector<int> triangles;
    for (int step = 1; step <= CeilToInt(fillAmount * Eighths); ++step) {
        // The last step stops at the fill itself: 0.3 takes ceil(2.4) = 3 steps, at 0.125, 0.25
        // and 0.3.
        const float turns = std::min(static_cast<float>(step) / Eighths, fillAmount);
        corners.push_back(VertexAt(rect, OnEdge(direction * turns), shade));
        // Vertex 0 is the middle and vertex 1 the top, so each step joins the middle to the
        // previous and the newest edge point.
        triangles.insert(triangles.end(), {0, step, step + 1});
    }
    list.AddTriangles(Texture(), corners, triangles);
}

void Image::EmitPart(DrawList& list, const Rect& rect, const Rect& part, Color shade) const {
    const auto corner = [&](Vec2 fraction) { return VertexAt(rect, part.At(fraction), shade); };
    list.AddQuads(Texture(), std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

Vertex Image::VertexAt(const Rect& rect, Vec2 fraction, Color shade) const {
    return {Vec3(rect.At(fraction), 0), sprite ? sprite->Uv(fraction) : Vec2{}, shade};
}

std::vector<std::shared_ptr<const PackedTexture>> UnpackPicturesAhead(Node& root, PackedTexture::Spread spread) {
    std::vector<std::shared_ptr<const PackedTexture>> pictures;
    const auto unpack = [&pictures](const SpritePtr& sprite) {
        // The cast gives null for a missing texture or one of another kind, and such sprites are
        // skipped. A picture used by several images is listed once for each.
        if (auto packed = std::dynamic_pointer_cast<const PackedTexture>(sprite ? sprite->GetTexture() : nullptr)) {
            pictures.push_back(std::move(packed));
        }
    };
    root.ForEachInChildren<Image>([&](const Image& image) {
        // Asks only for the component's own switch, since the nodes may still be inactive at this
        // point.
        if (image.IsEnabled()) {
            unpack(image.GetSprite());
        }
    });
    root.ForEachInChildren<SpriteRenderer>([&](const SpriteRenderer& renderer) {
        if (renderer.IsEnabled()) {
            unpack(renderer.GetSprite());
        }
    });
    PackedTexture::UnpackAhead(pictures, spread);
    return pictures;
}

Task<> UnpackAhead(SpritePtr sprite) {
    if (auto packed = std::dynamic_pointer_cast<const PackedTexture>(sprite ? sprite->GetTexture() : nullptr)) {
        PackedTexture::UnpackAhead(packed);
        // The move must come after the call above, which still needs the pointer. The sprite is
        // taken by value, so the coroutine keeps it alive while it waits.
        co_await PackedTexture::AwaitUnpacked({std::move(packed)});
    }
}

} // namespace Platform
