#pragma once

#include "platform/ui/LayoutController.h"

namespace Platform {

/// Gives its node the preferred width or height of its text, image or layout group.
class ContentSizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    bool SizesOwnNode() const override { return true; }
    void Arrange(Axis axis) override;

    bool Fits(Axis axis) const { return IsEnabled() && fits[axis]; }

private:
    std::array<bool, 2> fits{};
};

} // namespace Platform
