#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Bake::Pictures {

/// A piece for an atlas that all the episodes of a story fill. Header: {"atlas", "name"}; one blob, a PNG.
inline constexpr std::string_view GalleryPiece = "GallerySprite";

/// The first story is built in; the others are downloaded episode by episode.
inline std::vector<std::string> LabelsOf(int story, int episode) {
    if (story == 0) {
        return {};
    }
    return {"Remote", fmt::format("Story_{}", story), fmt::format("Episode_{}", episode)};
}

} // namespace Bake::Pictures
