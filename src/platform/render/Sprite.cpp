/*
 * Turns a sprite's frame, which is measured in pixels and texels, into world units and texture
 * coordinates.
 */
#include "platform/render/Sprite.h"

namespace Platform {

Sprite::Sprite(std::string name, SpriteFrame frame) : name(std::move(name)), frame(std::move(frame)) {}

SpritePtr Sprite::FromTexture(TexturePtr texture, std::string name, float pixelsPerUnit) {
    // Read before the texture is moved from in the call below.
    const Vec2 size = texture->Size();
    return std::make_shared<Sprite>(std::move(name), SpriteFrame{.texture = std::move(texture),
                                                                 .region = {0, 0, size.x, size.y},
                                                                 .size = size,
                                                                 .pixelsPerUnit = pixelsPerUnit});
}

Rect Sprite::Bounds() const {
    // With a size of 200 by 100, 100 pixels per unit and a central pivot, the result is {-1, -0.5,
    // 2, 1}.
    const Vec2 size = frame.size / frame.pixelsPerUnit;
    return {-frame.pivot.x * size.x, -frame.pivot.y * size.y, size.x, size.y};
}

Vec2 Sprite::Uv(Vec2 normalized) const {
    if (!IsLoaded()) {
        return {};
    }
    const Rect& region = frame.region;
    // Regions are measured from the top and points from the bottom, so y is turned over: 0 reads
    // the region's lower edge, region.y + region.height.
    return Vec2(region.x + normalized.x * region.width, region.y + (1 - normalized.y) * region.height) /
           frame.texture->Size();
}

} // namespace Platform
