/*
 * Turns finished sprites into an atlas: a JSON header that describes them and a flat list of WebP
 * blobs. The sprites are checked first, then cut into horizontal strips, and the strips are
 * compressed in parallel. Blobs lie in sprite order and from top to bottom within a sprite, so the
 * `strips` counts in the header are what tells which blobs belong to which sprite.
 */
#include "bake/atlas/AtlasPacker.h"

#include "platform/async/Parallel.h"
#include "platform/render/PackedTexture.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Bake {
namespace {

constexpr int LongestSide = 4096;
/// A larger sprite is cut into strips of about this size, which the game decodes side by side.
constexpr int StripPixels = 512 * 512;

struct Strip {
    // Borrowed from the caller's sprites, which must stay put until the blobs are written.
    const Art::Raster* picture;
    Art::Area area;
};

void Validate(const std::vector<AtlasSprite>& sprites) {
    std::set<std::string_view> names;
    for (const AtlasSprite& sprite : sprites) {
        if (!names.insert(sprite.name).second) {
            throw std::runtime_error(fmt::format("two sprites are named \"{}\"", sprite.name));
        }
        const int longest = std::max(sprite.picture.Width(), sprite.picture.Height());
        if (sprite.picture.Pixels().empty() || longest > LongestSide) {
            throw std::runtime_error(
                fmt::format("the sprite \"{}\" must measure 1 to {} pixels each way", sprite.name, LongestSide));
        }
    }
}

std::vector<Strip> Cut(const Art::Raster& picture) {
    constexpr int Step = Platform::PackedTexture::StripRows;
    // Rounds up to a multiple of StripRows. A width of 1024 gives 256 rows before rounding, and
    // the widest allowed, 4096, gives 64. Validate has already refused empty pictures, so the
    // width is not 0 here.
    const int rows = (StripPixels / picture.Width() + Step - 1) / Step * Step;
    std::vector<Strip> strips;
    for (int top = 0; top < picture.Height(); top += rows) {
        strips.push_back({&picture, {0, top, picture.Width(), std::min(rows, picture.Height() - top)}});
    }
    return strips;
}

// The size goes out in design pixels: 300 pixels at density 2 are written as 150.
Json Describe(const AtlasSprite& sprite, std::size_t strips) {
    return {{"name", sprite.name},
            {"strips", strips},
            {"size", {sprite.picture.Width() / sprite.density, sprite.picture.Height() / sprite.density}},
            {"border", sprite.border},
            {"pivot", sprite.pivot},
            {"pixelsPerUnit", sprite.pixelsPerUnit}};
}

} // namespace

Asset PackAtlas(const std::vector<AtlasSprite>& sprites, int quality) {
    Validate(sprites);
    Asset atlas{.type = std::string(AssetType::Atlas), .header = {{"sprites", Json::array()}}};
    std::vector<Strip> strips;
    for (const AtlasSprite& sprite : sprites) {
        const std::vector<Strip> cut = Cut(sprite.picture);
        atlas.header["sprites"].push_back(Describe(sprite, cut.size()));
        strips.insert(strips.end(), cut.begin(), cut.end());
    }
    // Sized before the threads start, so that each writes to its own element and the order is
    // kept.
    atlas.blobs.resize(strips.size());
    Platform::ForEachInParallel(strips.size(), [&](std::size_t index) {
        atlas.blobs[index] = strips[index].picture->Cropped(strips[index].area).ToWebp(quality);
    });
    return atlas;
}

} // namespace Bake
