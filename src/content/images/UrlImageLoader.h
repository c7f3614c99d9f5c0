#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"

#include <filesystem>
#include <map>

namespace Platform {
class Sprite;
}

namespace Com::Pelvanto::Nyra::Util::ImageUtils {

/// Turns the web address of a picture into a sprite: from memory, else from the disk, else from the web.
class UrlImageLoader final : public Owner {
public:
    static constexpr std::int64_t ByteLimit = 16 * 1024 * 1024;
    static constexpr std::int64_t PixelLimit = 4096 * 4096;

    /// Keeps its files in "ImageCache" in the application's data folder.
    UrlImageLoader();

    /// Never null. Fails for anything but an http or https address of a picture within the limits.
    Task<std::shared_ptr<Sprite>> GetImageFromUrl(std::string url);
    /// The same, but always from the web, and kept nowhere.
    Task<std::shared_ptr<Sprite>> LoadImageFromUrl(std::string url);
    /// Begins the next LoadImageFromUrl of the address now, so that it finds the picture on its way or there. That
    /// call alone gets it; if this fetch fails, that call fetches it again.
    void FetchAhead(std::string url);

    /// The address's own "name.png" or "name.jpg" when it ends in one; otherwise its SHA-256 and ".png".
    static std::string GetFileName(std::string_view url);

private:
    Task<std::shared_ptr<Sprite>> LoadCachedImage(std::string_view url);
    Task<std::shared_ptr<Sprite>> Fetch(std::string url);
    /// Null when it fails.
    Task<std::shared_ptr<Sprite>> FetchOrNull(std::string url);
    void SaveImage(const Sprite& sprite, std::string_view url) const;

    std::map<std::string, std::shared_ptr<Sprite>> loadedSprites;
    std::map<std::string, Task<std::shared_ptr<Sprite>>> fetchedAhead;
    std::filesystem::path dirPath;
};

} // namespace Com::Pelvanto::Nyra::Util::ImageUtils
