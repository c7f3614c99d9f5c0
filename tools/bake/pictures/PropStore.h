#pragma once

#include "bake/art/Raster.h"
#include "bake/pictures/Placement.h"

namespace Bake::Art {
class PropSet;
class SvgDocument;
} // namespace Bake::Art

namespace Bake::Pictures {

/// Where a picture's props come from: the symbols of its room and of the sheets that the room includes, or else the
/// prop set. Both must outlive the store.
class PropStore {
public:
    PropStore(const Art::SvgDocument& room, const Art::PropSet& set) : room(room), set(set) {}

    /// The placement's drawing in the middle of a square of `size` pixels, in its finish. One from the prop set is
    /// toned down to `saturation`. Throws a SourceError if there is no such drawing.
    Art::Raster Get(const Placement& placement, int size, float saturation) const;

private:
    bool IsOurs(const std::string& prop) const;
    Art::Raster Draw(const Placement& placement, int size) const;
    Art::Raster DrawSymbol(const std::string& id, int size) const;

    const Art::SvgDocument& room;
    const Art::PropSet& set;
};

} // namespace Bake::Pictures
