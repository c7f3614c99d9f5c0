/*
 * Keeps one shared Sprite for each name and changes its frame in place, so those who hold the
 * pointer see the picture come and go.
 */
#include "platform/render/SpriteAtlas.h"

#include <ranges>

namespace Platform {

const SpritePtr& SpriteAtlas::Declare(const std::string& spriteName) {
    // A new name is inserted with a null pointer, which is filled at once.
    SpritePtr& sprite = sprites[spriteName];
    if (!sprite) {
        sprite = std::make_shared<Sprite>(spriteName);
    }
    return sprite;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const auto found = sprites.find(spriteName);
    return found == sprites.end() ? nullptr : found->second;
}

std::vector<SpritePtr> SpriteAtlas::Sprites() const {
    const auto values = std::views::values(sprites);
    return {values.begin(), values.end()};
}

void SpriteAtlas::Unload() {
    for (const auto& [spriteName, sprite] : sprites) {
        // Starts from a copy of the frame, so that the region, size, border and pivot outlast the
        // texture.
        SpriteFrame frame = sprite->Frame();
        frame.texture = nullptr;
        sprite->SetFrame(std::move(frame));
    }
}

} // namespace Platform
