#pragma once

#include "platform/render/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace Platform {

/// Sprites that are loaded and released together. A sprite keeps its identity through both.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    /// The sprite of that name, made without a picture if the atlas has none yet. Loading fills it with SetFrame.
    const SpritePtr& Declare(const std::string& spriteName);
    /// Null when the atlas has no such sprite.
    SpritePtr GetSprite(std::string_view spriteName) const;
    /// In the order of their names.
    std::vector<SpritePtr> Sprites() const;

    /// Lets go of the textures. The sprites keep their sizes and draw nothing until they are filled again.
    void Unload();

private:
    std::string name;
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

} // namespace Platform
