#pragma once

#include "platform/assets/Bundle.h"
#include "platform/render/Sprite.h"

namespace Platform {

/// The sprites in the bundle of an atlas or a stand-alone sprite, with their pages decoded.
struct SpriteSheet {
    struct Item {
        std::string name;
        SpriteFrame frame;
    };

    std::vector<Item> sprites;

    /// Safe on any thread.
    static SpriteSheet Decode(const Bundle& bundle);
};

} // namespace Platform
