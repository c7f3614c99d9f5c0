#include "platform/assets/SpriteSheet.h"

#include "platform/render/PackedTexture.h"

namespace Platform {

namespace {

Vec2 ReadPair(const Json& sprite, const char* name, Vec2 fallback) {
    const auto pair = sprite.find(name);
    return pair == sprite.end() ? fallback : Vec2(pair->at(0).get<float>(), pair->at(1).get<float>());
}

SpriteFrame ReadFrame(const Json& sprite, TexturePtr texture) {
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
    for (const Json& sprite : bundle.header.at("sprites")) {
        std::vector<std::string> strips;
        while (strips.size() < sprite.at("strips").get<std::size_t>()) {
            strips.push_back(std::move(bundle.blobs.at(nextBlob++)));
        }
        sheet.sprites.push_back(
            {sprite.value("name", ""), ReadFrame(sprite, std::make_shared<PackedTexture>(std::move(strips)))});
    }
    return sheet;
}

} // namespace Platform
