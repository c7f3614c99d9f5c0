#include "bake/pipeline/Importer.h"

namespace Bake {
namespace {

/// Reads "X.data.yaml": the `value` of a registered data class, which `type` names.
class DataImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".data.yaml"; }

    void Run(Import& import) const override {
        Json file = import.AsJson();
        if (!file.is_object() || !file["type"].is_string() || !file["value"].is_object()) {
            import.Fail(import.Yaml(), "a data asset needs a `type` and a map of fields as its `value`");
        }
        import.Emit(AssetType::Data, {{"type", file["type"]}, {"value", std::move(file["value"])}});
    }
};

NYRA_BAKE_STEP(DataImporter);

} // namespace
} // namespace Bake
