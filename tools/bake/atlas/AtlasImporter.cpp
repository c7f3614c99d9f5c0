/*
 * Bakes a file ending in .atlas.yaml into one atlas asset. Everything under `sheets` and `sprites`
 * is first queued on a SpriteReader, then drawn in one go, packed and emitted.
 */
#include "bake/atlas/AtlasPacker.h"
#include "bake/atlas/SpriteReader.h"
#include "bake/pipeline/Importer.h"

namespace Bake {

/// Makes an atlas from sheets, whole drawings and props.
class AtlasImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".atlas.yaml"; }

    void Run(Import& import) const override {
        const YAML::Node& file = import.Yaml();
        SpriteReader reader(import);
        for (const YAML::Node& sheet : file["sheets"]) {
            reader.AddSheet(sheet);
        }
        for (const auto& entry : file["sprites"]) {
            reader.Add(entry.first.as<std::string>(), entry.second);
        }

        const std::vector<AtlasSprite> sprites = reader.Draw();
        // A missing key gives a node that loops as if empty, so a file with neither key gets as
        // far as this check.
        if (sprites.empty()) {
            import.Fail(file, "an atlas needs `sheets` or `sprites`");
        }
        Asset atlas = PackAtlas(sprites, file["quality"].as<int>(DefaultAtlasQuality));
        import.Emit(AssetType::Atlas, std::move(atlas.header), std::move(atlas.blobs));
    }
};

NYRA_BAKE_STEP(AtlasImporter);

} // namespace Bake
