#include "bake/pipeline/Importer.h"
#include "bake/pipeline/YamlReader.h"

namespace Bake {
namespace {

/// Reads "X.file.yaml": the bytes of the `file` that it names, or its `json` written out as text.
class FileImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".file.yaml"; }

    void Run(Import& import) const override {
        const YAML::Node& yaml = import.Yaml();
        if (yaml["file"]) {
            import.Emit(AssetType::File, {}, {import.Read(yaml["file"].as<std::string>())});
        } else if (yaml["json"]) {
            import.Emit(AssetType::File, {}, {WithoutSources(import.AsJson().at("json")).dump()});
        } else {
            import.Fail(yaml, "give either `file` or `json`");
        }
    }
};

NYRA_BAKE_STEP(FileImporter);

} // namespace
} // namespace Bake
