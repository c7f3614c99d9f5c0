#pragma once

#include "platform/async/Task.h"
#include "platform/render/Graphic.h"
#include "platform/render/PackedTexture.h"

namespace Platform {

enum class ImageType {
    Sliced, ///< Keeps the sprite's border, if it has one, and stretches the rest.
    Simple,
    Tiled,
    Filled, ///< Shows the part given by the fill amount.
};
NYRA_ENUM(ImageType, Sliced, Simple, Tiled, Filled)

enum class FillMethod { Horizontal, Vertical, Radial };
NYRA_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// Shows a sprite in its node's rectangle; without one, a plain colour.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    /// A fill runs rightwards, upwards, or clockwise from the top; reversed, the other way.
    void SetFillReversed(bool value) { fillReversed = value; }

    float PreferredWidth() const override { return sprite ? sprite->Size().x : 0; }
    float PreferredHeight(float /*width*/) const override { return sprite ? sprite->Size().y : 0; }

protected:
    void Emit(DrawList& list, Color shade) override;

private:
    Rect DrawnRect() const;
    void EmitWhole(DrawList& list, const Rect& rect, Color shade) const;
    void EmitTiles(DrawList& list, const Rect& rect, Color shade) const;
    void EmitBar(DrawList& list, const Rect& rect, Color shade) const;
    void EmitSector(DrawList& list, const Rect& rect, Color shade) const;
    /// Draws `part` of the sprite, from (0, 0) to (1, 1), as it would lie if the whole covered `rect`.
    void EmitPart(DrawList& list, const Rect& rect, const Rect& part, Color shade) const;
    Vertex VertexAt(const Rect& rect, Vec2 fraction, Color shade) const;
    TexturePtr Texture() const { return sprite ? sprite->GetTexture() : nullptr; }

    SpritePtr sprite;
    ImageType type = ImageType::Sliced;
    bool preserveAspect = false;
    /// The size of a sliced border or of a tile, as a multiple of the sprite's own.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillReversed = false;
};

/// Starts unpacking, on the worker threads, the packed pictures that the enabled images and sprite renderers under
/// `root` would show once it is switched on, so that the frame that first shows them has only to upload them. Gives
/// those pictures, which keep what is unpacked until they are drawn or it is dropped.
std::vector<std::shared_ptr<const PackedTexture>>
UnpackPicturesAhead(Node& root, PackedTexture::Spread spread = PackedTexture::Spread::OneAtATime);
/// The same for one sprite that is about to be shown, ending as PackedTexture::AwaitUnpacked does. What is unpacked is
/// kept until it is drawn.
Task<> UnpackAhead(SpritePtr sprite);

} // namespace Platform
