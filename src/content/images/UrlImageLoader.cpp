/*
 * GetImageFromUrl looks in memory, then in the disk cache, then on the web, and whatever it finds
 * ends up in memory. Reading, decoding and encoding run on background workers. A file that can't
 * be read or written is never an error for the caller, while a failed web fetch is. FetchAhead
 * parks a running fetch that the next LoadImageFromUrl for the same address takes over.
 */
#include "content/images/UrlImageLoader.h"

#include "core/util/PelvantoLogger.h"
#include "platform/assets/WebClient.h"
#include "platform/async/WorkerPool.h"
#include "platform/render/Sprite.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Sha256.h"
#include "platform/text/Strings.h"

namespace Com::Pelvanto::Nyra::Util::ImageUtils {

namespace {

// The dot, slash, hyphen and percent sign are absent, so a name taken from an address holds no
// path separator or escape.
constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
constexpr std::string_view Png = ".png";
constexpr std::string_view Jpg = ".jpg";

void RequireWebAddress(const std::string& url) {
    if (!Strings::IsWebAddress(url)) {
        throw WebError("Not a web address: " + url);
    }
}

// The pixel limit applies during decoding, and the sprite spans the whole texture.
SpritePtr Decode(std::string_view bytes) {
    const auto texture = std::make_shared<Texture>(Bitmap::Decode(bytes, UrlImageLoader::PixelLimit));
    const Vec2 size = texture->Size();
    return std::make_shared<Sprite>(
        "", SpriteFrame{.texture = texture, .region = {0, 0, size.x, size.y}, .size = size, .pivot = {0, 0}});
}

} // namespace

UrlImageLoader::UrlImageLoader() : dirPath(DataFolder::Get().Path() / "ImageCache") {
    std::filesystem::create_directories(dirPath);
}

Task<SpritePtr> UrlImageLoader::GetImageFromUrl(std::string url) {
    if (const auto loaded = loadedSprites.find(url); loaded != loadedSprites.end()) {
        co_return loaded->second;
    }
    RequireWebAddress(url);
    SpritePtr sprite = co_await LoadCachedImage(url);
    if (!sprite) {
        sprite = co_await LoadImageFromUrl(url);
        SaveImage(*sprite, url);
    }
    // Two calls for one address can both get this far, as each may have waited. The first sprite
    // stored wins, and both callers receive it.
    co_return loadedSprites.try_emplace(url, sprite).first->second;
}

std::string UrlImageLoader::GetFileName(std::string_view url) {
    if (url.ends_with(Png) || url.ends_with(Jpg)) {
        const std::string_view stem = url.substr(0, url.rfind('.'));
        // Keeps the longest run of allowed characters before the extension: an address ending in
        // "my-cat.png" gives "cat.png". If all characters are allowed, npos + 1 wraps to 0 and the
        // whole stem is kept. If the last one isn't allowed, or the stem is empty, nothing is left
        // and the hash is used.
        const std::size_t start = stem.find_last_not_of(NameCharacters) + 1;
        if (start < stem.size()) {
            return std::string(url.substr(start));
        }
    }
    return Sha256::Hex(url).append(Png);
}

Task<SpritePtr> UrlImageLoader::LoadCachedImage(std::string_view url) {
    // The task captures the finished path and not the view, so the address needn't outlive this
    // call.
    return RunInBackground([file = dirPath / GetFileName(url)]() -> SpritePtr {
        try {
            return Decode(Files::Read(file));
        } catch (const std::exception&) {
            // Missing or damaged: either way the web has the picture.
            return nullptr;
        }
    });
}

Task<SpritePtr> UrlImageLoader::LoadImageFromUrl(std::string url) {
    // Taking the entry out of the map makes it serve one call only, and the local handle keeps the
    // task alive during the wait. A null result falls through to a new fetch.
    if (auto ahead = fetchedAhead.extract(url)) {
        if (SpritePtr sprite = co_await ahead.mapped()) {
            co_return sprite;
        }
    }
    co_return co_await Fetch(std::move(url));
}

void UrlImageLoader::FetchAhead(std::string url) {
    // An address that is already waiting to be collected isn't fetched a second time.
    if (!fetchedAhead.contains(url)) {
        fetchedAhead.emplace(url, FetchOrNull(url));
    }
}

// Turns a failure into null, so that it surfaces as a retry in LoadImageFromUrl and not as an
// exception from a parked task.
Task<SpritePtr> UrlImageLoader::FetchOrNull(std::string url) {
    try {
        co_return co_await Fetch(std::move(url));
    } catch (const std::exception&) {
        co_return nullptr;
    }
}

Task<SpritePtr> UrlImageLoader::Fetch(std::string url) {
    RequireWebAddress(url);
    std::string bytes = co_await WebClient::Get().Fetch({.url = url, .byteLimit = ByteLimit});
    co_return co_await RunInBackground([bytes = std::move(bytes)] { return Decode(bytes); });
}

void UrlImageLoader::SaveImage(const Sprite& sprite, std::string_view url) const {
    RunInBackground([pixels = sprite.GetTexture()->Pixels(), file = dirPath / GetFileName(url)] {
        try {
            // The decoded pixels are encoded anew to match the extension; names made from a hash
            // end in ".png" and so get PNG.
            Files::Write(file, file.extension() == Jpg ? pixels.EncodeJpeg() : pixels.EncodePng());
        } catch (const std::exception& failure) {
            // The next run fetches the picture again.
            PelvantoLogger::LogWarning(failure.what());
        }
    }).Forget();
}

} // namespace Com::Pelvanto::Nyra::Util::ImageUtils
