#pragma once

#include "bake/pipeline/Asset.h"
#include "bake/pipeline/Problems.h"
#include "bake/pipeline/Registry.h"

namespace Bake {

/// Makes finished assets out of pieces that many files contribute. Register it with NYRA_BAKE_STEP.
/// Its result is cached like an importer's.
class Combiner {
public:
    using Step = Combiner;
    virtual ~Combiner() = default;

    /// The kind of piece that it takes. Such pieces never reach the catalogue themselves.
    virtual std::string_view Takes() const = 0;
    virtual int Version() const { return 1; }
    /// `pieces` are in the order of their files.
    virtual std::vector<Asset> Run(std::vector<Asset> pieces, Problems& problems) const = 0;
};

} // namespace Bake
