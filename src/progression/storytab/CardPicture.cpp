/*
 * Shows the picture of an episode on a card, with a circle in its place until the picture has
 * loaded. Show can be called again at any time: it stops the load in progress and starts over.
 */
#include "progression/storytab/CardPicture.h"

#include "content/images/AssetLoaderExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

NYRA_COMPONENT(CardPicture)

void CardPicture::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("circle", circle);
}

void CardPicture::Inject(Container& services) {
    services.Fill(assetLoader, assetDownloader);
}

void CardPicture::Show(int storyId, int episodeId, bool getDefault) {
    ShowCircle();
    load = Load(storyId, episodeId, getDefault);
    load.Forget();
}

void CardPicture::ShowCircle() {
    // Stopped first, so that a slow load for the previous episode cannot put its picture on the
    // card later.
    load.Stop();
    icon->SetActive(false);
    circle->SetActive(true);
}

Task<> CardPicture::Load(int storyId, int episodeId, bool getDefault) {
    const SpritePtr thumbnail = co_await Util::Extensions::AssetLoaderExtensions::GetThumbnail(
        *assetLoader, *assetDownloader, storyId, episodeId, getDefault);
    // Without a thumbnail the circle simply stays.
    if (thumbnail) {
        icon->SetSprite(thumbnail);
        icon->SetActive(true);
        circle->SetActive(false);
    }
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
