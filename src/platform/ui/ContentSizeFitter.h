#pragma once

#include "platform/ui/LayoutController.h"

namespace Platform {

/// Gives its node the preferred width or height of its text, image or layout group.
class ContentSizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    bool SizesOwnNode() const override { return true; }
    void Arrange(Axis axis) override;

    /// The size that a node will have once its fitter, if it has one, has run.
    static float SizeOf(Node& node, Axis axis);

private:
    std::array<bool, 2> fits{};
};

} // namespace Platform
