#pragma once

#include "core/util/Prelude.h"
#include "platform/ui/RectMask.h"

namespace Com::Pelvanto::Nyra::UI {

/// A rectangular mask that clips to its own rectangle alone, whatever rectangular masks lie above it.
class AdvancedRectMask2D final : public RectMask {
public:
    void Describe(Fields& fields) override;
    void Apply(DrawList& list) override;

private:
    bool useSoftness = false;
};

} // namespace Com::Pelvanto::Nyra::UI
