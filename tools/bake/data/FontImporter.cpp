#include "bake/pipeline/Importer.h"

namespace Bake {
namespace {

/// Reads "X.font.yaml": the font in the `file` that it names.
class FontImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".font.yaml"; }

    void Run(Import& import) const override {
        const YAML::Node file = import.Yaml()["file"];
        if (!file) {
            import.Fail(import.Yaml(), "a font needs a `file`");
        }
        import.Emit(AssetType::Font, {}, {import.Read(file.as<std::string>())});
    }
};

NYRA_BAKE_STEP(FontImporter);

} // namespace
} // namespace Bake
