#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace Platform {

/// The edges of a sprite that keep their size when it is sliced, in the units of the sprite's size.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Where a sprite lies in its texture and how large it is shown.
struct SpriteFrame {
    /// Null until the atlas is loaded.
    TexturePtr texture;
    /// In texels, from the texture's top left.
    Rect region;
    /// In design pixels. It differs from the region's size when the art was baked at another density.
    Vec2 size;
    SpriteBorder border;
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5F, 0.5F};
    float pixelsPerUnit = 100;
};

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A named piece of a texture. It may be used before its atlas is loaded, and draws nothing until then.
class Sprite {
public:
    explicit Sprite(std::string name, SpriteFrame frame = {});

    /// A sprite that covers the whole of `texture`.
    static SpritePtr FromTexture(TexturePtr texture, std::string name = {}, float pixelsPerUnit = 100);

    const std::string& Name() const { return name; }
    const SpriteFrame& Frame() const { return frame; }
    void SetFrame(SpriteFrame value) { frame = std::move(value); }

    bool IsLoaded() const { return frame.texture != nullptr; }
    const TexturePtr& GetTexture() const { return frame.texture; }
    Vec2 Size() const { return frame.size; }
    const SpriteBorder& Border() const { return frame.border; }

    /// The rectangle that it covers around its pivot, in world units.
    Rect Bounds() const;
    /// The texture coordinates of a point given from (0, 0) at the sprite's bottom left to (1, 1).
    Vec2 Uv(Vec2 normalized) const;

private:
    std::string name;
    SpriteFrame frame;
};

} // namespace Platform
