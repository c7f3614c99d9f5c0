/*
 * Renders a picture once into a lit backdrop and one cut-out for each findable thing, from which
 * scenes are then put together. The constructor has the room's layers drawn on other threads while
 * it draws the figures itself, then merges the decor into the room, lights the result and erases
 * what the room and nearer decor hide. Show and VisibleShare are left with findables that cover
 * each other, and both rely on the figures staying sorted from far to near.
 */
#include "bake/pictures/Painting.h"

#include "bake/art/SvgDocument.h"
#include "bake/pictures/Lighting.h"
#include "bake/pictures/PropStore.h"

#include <algorithm>
#include <future>

namespace Bake::Pictures {
namespace {

using Art::Raster;

/// Light is soft, so it is drawn at this share of the resolution and enlarged.
constexpr float LightDetail = 0.5F;

// The task holds references, so the room and the props must outlive the future. For a room of 2600
// by 1200, a detail of 0.5 renders at scale 0.75, 1950 by 900 pixels, and enlarges that to 3900 by
// 1800.
std::future<Raster> StartLayer(const Art::SvgDocument& room, const Art::PropSet& props, const char* id, float detail) {
    return std::async(std::launch::async, [&room, &props, id, detail] {
        Art::RenderOptions options;
        options.scale = PaintScale * detail;
        options.only = {id};
        Raster layer = room.Render(props, options);
        if (detail < 1) {
            layer = layer.Scaled(PictureWidth * PaintScale, PictureHeight * PaintScale);
        }
        return layer;
    });
}

/// What is lower in the picture is nearer.
auto NearnessOf(const Figure& figure) {
    // False sorts before true, so a thing that is behind at y 900 still counts as farther than one
    // in front at y 300.
    return std::tuple(!figure.placement->behind, figure.placement->y, figure.placement->x);
}

std::vector<Figure> DrawFarToNear(const std::vector<const Placement*>& placements, float saturation,
                                  const PropStore& props) {
    std::vector<Figure> figures;
    figures.reserve(placements.size());
    for (const Placement* placement : placements) {
        figures.push_back(Figure::Draw(*placement, saturation, props));
    }
    std::ranges::sort(figures, {}, NearnessOf);
    return figures;
}

float AreaOf(const Raster& raster) {
    float area = 0;
    for (const Art::Pixel pixel : raster.Pixels()) {
        area += pixel.alpha / 255.0F;
    }
    return area;
}

} // namespace

Painting::Painting(const Picture& picture, const Art::SvgDocument& room, const Art::PropSet& props) {
    auto back = StartLayer(room, props, "back", 1);
    auto front = StartLayer(room, props, "front", 1);
    auto light = StartLayer(room, props, "light", LightDetail);
    auto glow = StartLayer(room, props, "glow", LightDetail);

    std::vector<const Placement*> decor;
    decor.reserve(picture.decor.size());
    for (const Placement& placement : picture.decor) {
        decor.push_back(&placement);
    }
    const PropStore store(room, props);
    const std::vector<Figure> ornaments = DrawFarToNear(decor, picture.saturation, store);
    figures = DrawFarToNear(picture.Findables(), picture.saturation, store);

    backdrop = back.get();
    // Kept apart from the backdrop even after it is drawn there, because it must later cut the
    // figures that are behind it.
    Raster cover = front.get();
    for (const Figure& ornament : ornaments) {
        (ornament.placement->behind ? backdrop : cover).Draw(ornament.Whole(), ornament.x, ornament.y);
    }
    backdrop.Draw(cover, 0, 0);

    const Lighting lighting(light.get(), glow.get());
    lighting.Apply(backdrop, 0, 0);
    for (Figure& figure : figures) {
        // Measured before anything is erased, so that VisibleShare counts what the room hides as
        // hidden.
        uncoveredAreas[figure.placement] = AreaOf(figure.body);
        lighting.Apply(figure.body, figure.x, figure.y);
        if (figure.placement->behind) {
            figure.HideUnder(cover, 0, 0);
        }
        for (const Figure& ornament : ornaments) {
            if (NearnessOf(ornament) > NearnessOf(figure)) {
                figure.HideUnder(ornament.body, ornament.x, ornament.y);
            }
        }
    }
}

Raster Painting::Show(const std::vector<const Placement*>& shown) const {
    Raster whole = backdrop;
    for (const Figure& figure : figures) {
        if (std::ranges::count(shown, figure.placement) > 0) {
            whole.Draw(figure.Whole(), figure.x, figure.y);
        }
    }
    return whole;
}

float Painting::VisibleShare(const Figure& figure, const std::vector<const Placement*>& shown) const {
    Raster visible = figure.body;
    for (const Figure& other : figures) {
        // Later in the list means nearer, so `figure` must be an element of Figures(), not a copy.
        // If a body of 1000 pixels loses 200 to the room and 300 to other figures, its share is
        // 0.5.
        if (&other > &figure && std::ranges::count(shown, other.placement) > 0) {
            visible.EraseUnder(other.body, other.x - figure.x, other.y - figure.y);
        }
    }
    return AreaOf(visible) / uncoveredAreas.at(figure.placement);
}

} // namespace Bake::Pictures
