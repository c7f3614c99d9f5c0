/*
 * Loads the sprite of a mini-game's table, and shows or hides the node that carries it.
 */
#include "minigames/scene/MiniGameBackground.h"

#include "content/assets/IAssetLoader.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::MiniGame {

NYRA_COMPONENT(MiniGameBackground)

void MiniGameBackground::Inject(Container& services) {
    services.Fill(assetLoader);
}

Task<> MiniGameBackground::Show(std::string atlas, std::string key, std::string fallback) {
    // Refers to one of the coroutine's own parameters, which live on across the await.
    const std::string& name = key.empty() ? fallback : key;
    if (!name.empty()) {
        const SpritePtr sprite = co_await assetLoader->LoadSprite(atlas.empty() ? CommonAtlas : atlas, name);
        GetNode().Require<Image>().SetSprite(sprite);
    }
    // Comes after the sprite is set, so a hidden node does not appear with an old image.
    SetActive(!name.empty());
}

} // namespace Com::Pelvanto::Nyra::MiniGame
