#pragma once

#include "bake/pictures/Figure.h"
#include "bake/pictures/Picture.h"

#include <map>

namespace Bake::Art {
class PropSet;
class SvgDocument;
} // namespace Bake::Art

namespace Bake::Pictures {

/// A picture in pixels: the lit room with its decor, and a lit figure for everything that can be found.
class Painting {
public:
    /// The room has the layers "back", "front", "light" and "glow". The picture must outlive the painting.
    Painting(const Picture& picture, const Art::SvgDocument& room, const Art::PropSet& props);

    const Art::Raster& Room() const { return backdrop; }
    /// From the farthest to the nearest, without the parts that the room and nearer decor cover.
    const std::vector<Figure>& Figures() const { return figures; }

    /// The room with those things in it.
    Art::Raster Show(const std::vector<const Placement*>& shown) const;
    /// How much of a figure neither the room nor a nearer one of `shown` covers, from 0 to 1.
    float VisibleShare(const Figure& figure, const std::vector<const Placement*>& shown) const;

private:
    Art::Raster backdrop;
    std::vector<Figure> figures;
    std::map<const Placement*, float> uncoveredAreas;
};

} // namespace Bake::Pictures
