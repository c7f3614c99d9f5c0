#pragma once

#include "platform/ui/LayoutController.h"

namespace Platform {

enum class AspectMode { FitParent, CoverParent };
NYRA_ENUM(AspectMode, FitParent, CoverParent)

/// Keeps its node's width at a fixed multiple of its height.
class AspectFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    bool SizesOwnNode() const override { return true; }
    void Arrange(Axis axis) override;

    void SetRatio(float widthOverHeight);

private:
    float Height() const;

    AspectMode mode = AspectMode::FitParent;
    float ratio = 1.0F;
};

} // namespace Platform
