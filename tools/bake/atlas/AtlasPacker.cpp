#include "bake/atlas/AtlasPacker.h"

#include "bake/pipeline/Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace Bake {
namespace {

constexpr int LargestPage = 4096;
/// Each sprite's edge is repeated this far, so that filtering and the first mipmaps never reach a neighbour.
constexpr int Gutter = 8;

struct Place {
    std::size_t page = 0;
    Art::Area area;
};

struct Layout {
    std::vector<Place> places;
    std::vector<Art::Area> pages;
};

void Validate(const std::vector<AtlasSprite>& sprites) {
    std::set<std::string_view> names;
    for (const AtlasSprite& sprite : sprites) {
        if (!names.insert(sprite.name).second) {
            throw std::runtime_error(fmt::format("two sprites are named \"{}\"", sprite.name));
        }
        const int longest = std::max(sprite.picture.Width(), sprite.picture.Height());
        if (sprite.picture.Pixels().empty() || longest > LargestPage - 2 * Gutter) {
            throw std::runtime_error(fmt::format("the sprite \"{}\" must measure 1 to {} pixels each way", sprite.name,
                                                 LargestPage - 2 * Gutter));
        }
    }
}

/// Wide enough for the widest sprite, and else for a roughly square page.
int PageWidth(const std::vector<AtlasSprite>& sprites) {
    double area = 0;
    int widest = 0;
    for (const AtlasSprite& sprite : sprites) {
        const int width = sprite.picture.Width() + 2 * Gutter;
        area += width * (sprite.picture.Height() + 2 * Gutter);
        widest = std::max(widest, width);
    }
    return std::clamp(static_cast<int>(std::sqrt(area) * 1.1), widest, LargestPage);
}

/// Fills shelves, tallest sprites first.
Layout Arrange(const std::vector<AtlasSprite>& sprites) {
    std::vector<std::size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(-sprites[i].picture.Height(), i); });

    const int pageWidth = PageWidth(sprites);
    Layout layout{.places = std::vector<Place>(sprites.size())};
    int x = 0;
    int y = 0;
    for (const std::size_t index : order) {
        const Art::Raster& picture = sprites[index].picture;
        const int width = picture.Width() + 2 * Gutter;
        const int height = picture.Height() + 2 * Gutter;
        if (x + width > pageWidth) {
            x = 0;
            y = layout.pages.back().height;
        }
        if (layout.pages.empty() || y + height > LargestPage) {
            layout.pages.emplace_back();
            x = y = 0;
        }
        layout.places[index] = {layout.pages.size() - 1, {x + Gutter, y + Gutter, picture.Width(), picture.Height()}};
        x += width;
        Art::Area& page = layout.pages.back();
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height);
    }
    return layout;
}

void CopyWithGutter(Art::Raster& page, const Art::Raster& picture, const Art::Area& area) {
    for (int y = -Gutter; y < area.height + Gutter; ++y) {
        for (int x = -Gutter; x < area.width + Gutter; ++x) {
            page.At(area.x + x, area.y + y) =
                picture.At(std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1));
        }
    }
}

Json Describe(const AtlasSprite& sprite, const Place& place) {
    return {{"name", sprite.name},
            {"page", place.page},
            {"rect", {place.area.x, place.area.y, place.area.width, place.area.height}},
            {"size", {place.area.width / sprite.density, place.area.height / sprite.density}},
            {"border", sprite.border},
            {"pivot", sprite.pivot},
            {"pixelsPerUnit", sprite.pixelsPerUnit}};
}

} // namespace

Asset PackAtlas(const std::vector<AtlasSprite>& sprites, int quality) {
    Validate(sprites);
    const Layout layout = Arrange(sprites);

    Asset atlas{.type = std::string(AssetType::Atlas), .header = {{"sprites", Json::array()}}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        atlas.header["sprites"].push_back(Describe(sprites[i], layout.places[i]));
    }
    atlas.blobs.resize(layout.pages.size());
    ForEachInParallel(layout.pages.size(), [&](std::size_t index) {
        Art::Raster page(layout.pages[index].width, layout.pages[index].height);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (layout.places[i].page == index) {
                CopyWithGutter(page, sprites[i].picture, layout.places[i].area);
            }
        }
        atlas.blobs[index] = page.ToWebp(quality);
    });
    return atlas;
}

} // namespace Bake
