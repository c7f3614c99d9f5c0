/*
 * Bakes a file ending in .image.yaml into a sprite asset, by reading the whole file as one sprite
 * entry, named after the import's key, and packing it as an atlas of one.
 */
#include "bake/atlas/AtlasPacker.h"
#include "bake/atlas/SpriteReader.h"
#include "bake/pipeline/Importer.h"

namespace Bake {

/// Makes one large sprite that is loaded by itself.
class ImageImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".image.yaml"; }

    void Run(Import& import) const override {
        SpriteReader reader(import);
        reader.Add(import.Key(), import.Yaml());
        Asset image = PackAtlas(reader.Draw(), import.Yaml()["quality"].as<int>(DefaultAtlasQuality));
        import.Emit(AssetType::Sprite, std::move(image.header), std::move(image.blobs));
    }
};

NYRA_BAKE_STEP(ImageImporter);

} // namespace Bake
