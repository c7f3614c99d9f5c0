/*
 * Replaces the room under this node with another. The new room is loaded, instantiated and
 * initialized beside the old one, and the old one goes once the new atlas is registered. One key
 * serves for prefab and atlas alike.
 */
#include "home/meta/level/MetaLevelLoader.h"

#include "content/assets/IAssetLoader.h"
#include "content/assets/IAtlasLoader.h"
#include "core/flow/GameManager.h"
#include "core/util/AtlasConstants.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Instantiate.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using namespace LevelSystem;
using namespace Util::Constants;

namespace {

/// Of both the template and the atlas.
std::string KeyOfLevel(const MetaGameLevelModel& level) {
    return level.IsComingSoon() ? std::string(AtlasConstants::MetaGameComingSoonAtlas)
                                : AtlasConstants::GetMetaGameAtlas(level.buildingId, level.levelId);
}

} // namespace

NYRA_COMPONENT(MetaLevelLoader)

void MetaLevelLoader::Inject(Container& services) {
    services.Fill(gameManager, assetLoader, atlasLoader);
}

Task<> MetaLevelLoader::Load(MetaGameLevelModel level) {
    // Ends an earlier swap that is still waiting, so that it cannot go on to put up its own room
    // after this one.
    loading.Reset();
    return Swap(std::move(level), loading);
}

Task<> MetaLevelLoader::Swap(MetaGameLevelModel level, Lifetime& /*attempt*/) {
    const std::string levelKey = KeyOfLevel(level);
    const std::shared_ptr<Node> room = co_await assetLoader->LoadPrefab(levelKey);
    // Copied before the new room joins the children, so that it is not destroyed with them. There
    // can be several, as a swap cancelled during the atlas wait leaves its room beside the old
    // one.
    const std::vector<Node*> shown = GetNode().CopyChildren();
    const std::vector<Ref<Node>> oldRooms(shown.begin(), shown.end());
    levelHolder = Instantiate(room->Require<MetaGameLevelHolder>(), GetNode());
    levelHolder->Initialize(level);
    co_await WaitUntil([&] { return atlasLoader->IsAtlasRegistered(levelKey); });
    for (const Ref<Node>& old : oldRooms) {
        // An old room may have been destroyed elsewhere during the wait.
        if (old) {
            old->SetActive(false);
            old->Destroy();
        }
    }
    // Comes last, when the old rooms no longer need the art recorded before.
    gameManager->LastLoadedMetaLevel().Replace(levelKey, *atlasLoader, *assetLoader);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
