/*
 * Builds sprite frames from a bundle whose header lists the sprites and whose blobs hold their
 * strips. The blobs carry no names: each sprite takes the next `strips` of them, so the header's
 * order must match theirs.
 */
#include "platform/assets/SpriteSheet.h"

#include "platform/render/PackedTexture.h"

namespace Platform {

namespace {

Vec2 ReadPair(const Json& sprite, const char* name, Vec2 fallback) {
    const auto pair = sprite.find(name);
    return pair == sprite.end() ? fallback : Vec2(pair->at(0).get<float>(), pair->at(1).get<float>());
}

SpriteFrame ReadFrame(const Json& sprite, TexturePtr texture) {
    // Read before `texture` is moved into the frame. It also serves as the size when the header
    // gives none.
    const Vec2 texels = texture->Size();
    const auto [left, top, right, bottom] = sprite.value("border", std::array<float, 4>{});
    SpriteFrame frame{.texture = std::move(texture),
                      .region = Rect::FromCorners({}, texels),
                      .size = ReadPair(sprite, "size", texels),
                      .border = {left, top, right, bottom}};
    frame.pivot = ReadPair(sprite, "pivot", frame.pivot);
    frame.pixelsPerUnit = sprite.value("pixelsPerUnit", frame.pixelsPerUnit);
    return frame;
}

} // namespace

SpriteSheet SpriteSheet::Read(Bundle bundle) {
    SpriteSheet sheet;
    std::size_t nextBlob = 0;
    // From a file, the strips are read again when they are unpacked, rather than kept.
    const bool onFile = bundle.file && bundle.offsets.size() == bundle.blobs.size();
    for (const Json& sprite : bundle.header.at("sprites")) {
        const auto count = sprite.at("strips").get<std::size_t>();
        // The subtraction avoids a sum that could overflow. With 5 blobs and 3 used, a sprite may
        // take 2 more; a count of 3 throws.
        if (count > bundle.blobs.size() - std::min(nextBlob, bundle.blobs.size())) {
            throw std::runtime_error("The sprite sheet lacks strips");
        }
        const std::span<std::string> blobs = std::span(bundle.blobs).subspan(nextBlob, count);
        std::shared_ptr<PackedTexture> texture;
        if (onFile) {
            // The views point into `bundle` and last only for this call, so the texture is given
            // the file and the offsets as well.
            const std::vector<std::string_view> strips(blobs.begin(), blobs.end());
            texture = std::make_shared<PackedTexture>(strips, bundle.file,
                                                      std::span(bundle.offsets).subspan(nextBlob, count));
        } else {
            std::vector<std::string> strips;
            // The bundle was passed by value, so its blobs can be moved out without a copy.
            std::ranges::move(blobs, std::back_inserter(strips));
            texture = std::make_shared<PackedTexture>(std::move(strips));
        }
        nextBlob += count;
        sheet.sprites.push_back({sprite.value("name", ""), ReadFrame(sprite, std::move(texture))});
    }
    return sheet;
}

} // namespace Platform
