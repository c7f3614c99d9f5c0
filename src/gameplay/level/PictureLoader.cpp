/*
 * Fetches an episode's picture by its key, then waits for the atlas under that same key and
 * records it as the last loaded level, throwing if either step fails.
 */
#include "gameplay/level/PictureLoader.h"

#include "content/assets/IAssetLoader.h"
#include "content/assets/IAtlasLoader.h"
#include "core/flow/GameManager.h"
#include "gameplay/picture/EpisodeHolder.h"
#include "platform/async/Wait.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr double MostSecondsForAtlas = 20;

} // namespace

Task<std::shared_ptr<EpisodeHolder>> PictureLoader::LoadTemplate(std::string levelKey) {
    std::shared_ptr<EpisodeHolder> picture = co_await assetLoader.LoadPrefab<EpisodeHolder>(levelKey);
    if (!picture) {
        throw std::runtime_error(levelKey + " is not a picture");
    }
    co_return picture;
}

Task<> PictureLoader::AwaitAtlas(std::string levelKey) {
    const auto isRegistered = [&] { return atlasLoader.IsAtlasRegistered(levelKey); };
    const Task<> timeout = Delay(MostSecondsForAtlas);
    // Ends on whichever comes first, so the check is made again below: an atlas still missing
    // after 20 seconds is an error.
    co_await WaitUntil([&] { return isRegistered() || timeout.IsDone(); });
    if (!isRegistered()) {
        throw std::runtime_error("The atlas " + levelKey + " did not load");
    }
    // Has to stay last, as it moves out the key that isRegistered reads by reference.
    gameManager.LastLoadedLevel().Replace(std::move(levelKey), atlasLoader, assetLoader);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
