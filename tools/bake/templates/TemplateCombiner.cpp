/*
 * Expands the template pieces through one shared TemplateExpander, which learns all of them before
 * the first is expanded, so their order does not matter. Each piece runs under its own guard.
 */
#include "bake/pipeline/Combiner.h"
#include "bake/templates/TemplateExpander.h"

namespace Bake {
namespace {

/// Turns the templates as they were written into plain node trees.
class TemplateCombiner final : public Combiner {
public:
    std::string_view Takes() const override { return PieceType::Template; }

    std::vector<Asset> Run(std::vector<Asset> pieces, Problems& problems) const override {
        // The expander keeps pointers into `pieces`, so the vector must not change while it is in
        // use.
        TemplateExpander expander(pieces);
        std::vector<Asset> templates;
        for (const Asset& piece : pieces) {
            problems.Guard(piece.source, [&] {
                templates.push_back({.key = piece.key,
                                     .type = std::string(AssetType::Template),
                                     .labels = piece.labels,
                                     .header = expander.Expand(piece.key, piece.source),
                                     .source = piece.source});
            });
        }
        return templates;
    }
};

NYRA_BAKE_STEP(TemplateCombiner);

} // namespace
} // namespace Bake
