#include "bake/audio/Score.h"
#include "bake/pipeline/Importer.h"

namespace Bake {

namespace {

/// Renders a score into a clip. Unless the file has labels of its own, the clip gets that of the channel that
/// preloads it.
void ImportScore(Import& import, const std::string& channelLabel) {
    import.Emit({.key = import.Key(),
                 .type = std::string(AssetType::Audio),
                 .labels = import.Yaml()["labels"] ? import.Labels() : std::vector{channelLabel},
                 .blobs = {Audio::Score(import).Render().Encode()}});
}

class SoundImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".sound.yaml"; }
    void Run(Import& import) const override { ImportScore(import, "sound"); }
};

class MusicImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".music.yaml"; }
    void Run(Import& import) const override { ImportScore(import, "music"); }
};

NYRA_BAKE_STEP(SoundImporter);
NYRA_BAKE_STEP(MusicImporter);

} // namespace

} // namespace Bake
