#pragma once

#include "platform/assets/AssetType.h"
#include "platform/assets/Bundle.h"

#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Platform::Json;
namespace AssetType = Platform::AssetType;

/// Kinds of piece: what importers emit for a Combiner to turn into finished assets.
namespace PieceType {
/// Header: a root node that may still hold `use` and `edit`.
inline constexpr std::string_view Template = "TemplateSource";
/// Header: {tag: {"en": .., "es": .., "ru": ..}}. The key does not matter.
inline constexpr std::string_view Texts = "Texts";
} // namespace PieceType

/// One thing that a step of the bake makes.
struct Asset {
    std::string key;
    /// One of AssetType, or a kind of piece that a Combiner takes.
    std::string type;
    std::vector<std::string> labels;
    Json header;
    std::vector<std::string> blobs;
    /// "file" or "file:line", for messages. An import fills in its own file when this is left empty.
    std::string source;
};

} // namespace Bake
