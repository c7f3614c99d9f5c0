#pragma once

#include "bake/pipeline/Import.h"
#include "bake/pipeline/Registry.h"

namespace Bake {

/// Turns each file under assets/ that has its suffix into assets. Register it with NYRA_BAKE_STEP.
///
/// A result is used again until the file, anything read through the Import, the version, or a source file in the
/// importer's own folder changes.
class Importer {
public:
    using Step = Importer;
    virtual ~Importer() = default;

    /// For example ".atlas.yaml", which also takes a file called just "atlas.yaml".
    virtual std::string_view Suffix() const = 0;
    /// Raise it when code outside the importer's own folder changes what it makes.
    virtual int Version() const { return 1; }
    /// Runs on many threads at once. Throws to report a fault.
    virtual void Run(Import& import) const = 0;
};

} // namespace Bake
