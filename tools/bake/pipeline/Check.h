#pragma once

#include "bake/pipeline/BakedContent.h"
#include "bake/pipeline/Problems.h"
#include "bake/pipeline/Registry.h"

namespace Bake {

/// A rule over the whole content, tested on the main thread in every bake. Register it with NYRA_BAKE_STEP.
class Check {
public:
    using Step = Check;
    virtual ~Check() = default;

    virtual void Run(const BakedContent& content, Problems& problems) const = 0;
};

} // namespace Bake
