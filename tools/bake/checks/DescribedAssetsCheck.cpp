#include "bake/pipeline/Check.h"

namespace Bake {
namespace {

/// Reads every template and data asset as the game will, so that a missing field, component, node, sprite, tag or
/// asset fails the bake.
class DescribedAssetsCheck final : public Check {
public:
    void Run(const BakedContent& content, Problems& problems) const override {
        for (const Asset* asset : content.OfType(AssetType::Template)) {
            problems.Guard(asset->source, [&] { content.Read(*asset); });
        }
        for (const Asset* asset : content.OfType(AssetType::Data)) {
            problems.Guard(asset->source, [&] { content.Read(*asset); });
        }
    }
};

NYRA_BAKE_STEP(DescribedAssetsCheck);

} // namespace
} // namespace Bake
