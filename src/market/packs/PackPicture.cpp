/*
 * Loads a sprite from an atlas or the web and puts it into the node's Image when it arrives.
 * ShowSprite and ShowIcon both pass through Request, which turns down a repeat and ends the load
 * before it, and then start Show as a task owned by `loading`.
 */
#include "market/packs/PackPicture.h"

#include "content/assets/IAssetLoader.h"
#include "content/images/UrlImageLoader.h"
#include "core/util/PelvantoLogger.h"
#include "platform/assets/AssetFields.h"
#include "platform/text/Strings.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(PackPicture)

void PackPicture::Inject(Container& services) {
    services.Fill(assetLoader, urlImageLoader);
}

void PackPicture::ShowSprite(std::string_view atlas, std::string_view key) {
    if (Request(fmt::format("{};{}", atlas, key))) {
        Show(assetLoader->LoadSprite(atlas, key)).OwnedBy(loading);
    }
}

void PackPicture::ShowIcon(const std::string& icon) {
    if (icon.empty()) {
        ShowSprite("PackImages", "Default");
    } else if (Strings::IsWebAddress(icon)) {
        if (Request(icon)) {
            Show(urlImageLoader->GetImageFromUrl(icon)).OwnedBy(loading);
        }
    } else if (const size_t split = icon.find(';'); split != std::string::npos) {
        // "Icons;Gem" is split into atlas "Icons" and key "Gem", which ShowSprite joins again into
        // the same name for Request.
        ShowSprite(icon.substr(0, split), icon.substr(split + 1));
    }
}

Task<> PackPicture::Show(Task<std::shared_ptr<Sprite>> load) {
    try {
        if (auto sprite = co_await load) {
            GetNode().Require<Image>().SetSprite(std::move(sprite));
        }
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what(), requested);
        // Request would turn the same name down, so it is forgotten here to let a later call try
        // again.
        requested.clear();
    }
}

bool PackPicture::Request(std::string name) {
    if (name == requested) {
        return false;
    }
    // Ending the old load keeps a slow earlier picture from replacing a newer one.
    loading.Reset();
    requested = std::move(name);
    return true;
}

} // namespace Com::Pelvanto::Nyra::Market
