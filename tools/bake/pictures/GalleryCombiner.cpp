/*
 * Gathers gallery pieces by the atlas that their headers name and packs each group into one atlas
 * asset. Run groups pointers into its own list of pieces, and Pack decodes the PNGs behind them,
 * so that list must stay unchanged until the last atlas is made. A group comes into being together
 * with its first member, so Pack never meets an empty one.
 */
#include "bake/atlas/AtlasPacker.h"
#include "bake/pictures/Gallery.h"
#include "bake/pipeline/Combiner.h"

#include <map>

namespace Bake::Pictures {
namespace {

/// Packs each story's thumbnails into one atlas, and its clue images into another.
class GalleryCombiner final : public Combiner {
public:
    std::string_view Takes() const override { return GalleryPiece; }

    std::vector<Asset> Run(std::vector<Asset> pieces, Problems& /*problems*/) const override {
        std::map<std::string, std::vector<const Asset*>> galleries;
        for (const Asset& piece : pieces) {
            galleries[piece.header.at("atlas")].push_back(&piece);
        }
        std::vector<Asset> atlases;
        atlases.reserve(galleries.size());
        for (const auto& [key, members] : galleries) {
            atlases.push_back(Pack(key, members));
        }
        return atlases;
    }

private:
    static Asset Pack(const std::string& key, const std::vector<const Asset*>& members) {
        std::vector<AtlasSprite> sprites;
        sprites.reserve(members.size());
        for (const Asset* member : members) {
            sprites.push_back(
                {.name = member->header.at("name"), .picture = Art::Raster::FromPng(member->blobs.at(0))});
        }
        Asset atlas = PackAtlas(sprites);
        atlas.key = key;
        // All members must carry the same labels, as only those of the first reach the atlas.
        atlas.labels = members.front()->labels;
        atlas.source = members.front()->source;
        return atlas;
    }
};

NYRA_BAKE_STEP(GalleryCombiner);

} // namespace
} // namespace Bake::Pictures
