#pragma once

#include "platform/assets/Bundle.h"
#include "platform/render/Sprite.h"

namespace Platform {

/// The sprites in the bundle of an atlas or a stand-alone sprite.
struct SpriteSheet {
    struct Item {
        std::string name;
        SpriteFrame frame;
    };

    std::vector<Item> sprites;

    /// Safe on any thread. The pictures stay packed.
    static SpriteSheet Read(Bundle bundle);
};

} // namespace Platform
