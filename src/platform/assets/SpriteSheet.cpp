#include "platform/assets/SpriteSheet.h"

namespace Platform {

namespace {

Vec2 ReadPair(const Json& sprite, const char* name, Vec2 fallback) {
    const auto pair = sprite.find(name);
    return pair == sprite.end() ? fallback : Vec2(pair->at(0).get<float>(), pair->at(1).get<float>());
}

SpriteFrame ReadFrame(const Json& sprite, const std::vector<TexturePtr>& pages) {
    const auto [x, y, width, height] = sprite.at("rect").get<std::array<float, 4>>();
    const auto [left, top, right, bottom] = sprite.value("border", std::array<float, 4>{});
    SpriteFrame frame{.texture = pages.at(sprite.value("page", 0U)),
                      .region = {x, y, width, height},
                      .size = ReadPair(sprite, "size", {width, height}),
                      .border = {left, top, right, bottom}};
    frame.pivot = ReadPair(sprite, "pivot", frame.pivot);
    frame.pixelsPerUnit = sprite.value("pixelsPerUnit", frame.pixelsPerUnit);
    return frame;
}

} // namespace

SpriteSheet SpriteSheet::Decode(Bundle bundle, bool unpack) {
    std::vector<TexturePtr> pages;
    for (std::string& blob : bundle.blobs) {
        const Texture& page = *pages.emplace_back(std::make_shared<Texture>(std::move(blob)));
        if (unpack) {
            page.Pixels();
        }
    }
    SpriteSheet sheet;
    for (const Json& sprite : bundle.header.at("sprites")) {
        sheet.sprites.push_back({sprite.value("name", ""), ReadFrame(sprite, pages)});
    }
    return sheet;
}

} // namespace Platform
