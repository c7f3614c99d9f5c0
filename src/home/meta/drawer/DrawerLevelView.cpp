/*
 * Fills a card from an optional level: lock, check mark and name at once, the thumbnail when its
 * sprite has loaded. The level is kept, since both the loading and a later click read it. A card
 * can be initialized again for another level, which is why the load belongs to a lifetime that is
 * reset.
 */
#include "home/meta/drawer/DrawerLevelView.h"

#include "content/assets/IAssetDownloader.h"
#include "content/assets/IAssetLoader.h"
#include "content/images/AssetLoaderExtensions.h"
#include "content/language/LanguageBase.h"
#include "core/flow/GameManager.h"
#include "core/util/AtlasConstants.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::MetaGame {

NYRA_COMPONENT(DrawerLevelView)

void DrawerLevelView::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Required("nameText", nameText);
    fields.Required("lockImage", lockImage);
    fields.Required("checkImage", checkImage);
    fields.Action("Click", [this] { Click(); });
}

void DrawerLevelView::Inject(Container& services) {
    services.Fill(assetLoader, assetDownloader, gameManager);
}

void DrawerLevelView::Initialize(std::optional<LevelSystem::MetaGameLevelModel> level) {
    // A missing level counts as locked and not completed, so a promised room shows the lock
    // without the check mark.
    lockImage->SetActive(!level || level->isLocked);
    checkImage->SetActive(level && level->isCompleted);
    nameText->SetTag(level ? fmt::format("MetaGame_Building_{}_Level_{}_Name", level->buildingId, level->levelId)
                           : "comingSoon");
    metaGameLevelModel = std::move(level);
    // Drops the load of the card's former level, whose sprite could otherwise arrive late and
    // replace the new one.
    loading.Reset();
    LoadThumbnail().OwnedBy(loading);
}

Task<> DrawerLevelView::LoadThumbnail() {
    // Hidden until the sprite is there, so that a reused card does not show its former picture.
    image->SetEnabled(false);
    if (const auto& level = metaGameLevelModel) {
        image->SetSprite(co_await Util::Extensions::AssetLoaderExtensions::GetMetaThumbnail(
            *assetLoader, *assetDownloader, level->buildingId, level->levelId));
    } else {
        image->SetSprite(
            co_await assetLoader->LoadSprite(Util::Constants::AtlasConstants::MetaGameComingSoonAtlas, "Thumbnail"));
    }
    image->SetEnabled(true);
}

void DrawerLevelView::Click() const {
    if (metaGameLevelModel && !metaGameLevelModel->isLocked) {
        gameManager->SelectMetaLevel(metaGameLevelModel->levelId);
    }
}

} // namespace Com::Pelvanto::Nyra::MetaGame
