#include "bake/pipeline/Importer.h"

namespace Bake {
namespace {

/// Reads "X.template.yaml". Its `use` and `edit` wait for the TemplateCombiner, which knows every template.
class TemplateImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".template.yaml"; }

    void Run(Import& import) const override {
        Json file = import.AsJson();
        if (!file.is_object() || !file["root"].is_object()) {
            import.Fail(import.Yaml(), "a template needs a `root` node");
        }
        import.Emit(PieceType::Template, std::move(file["root"]));
    }
};

NYRA_BAKE_STEP(TemplateImporter);

} // namespace
} // namespace Bake
