#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutTypes.h"

namespace Platform {

/// Sizes or places its own node or its children. It runs in the layout step of a frame in which its node's size or
/// anything below it changed: all widths first, then all heights, so that wrapped text knows its width.
class LayoutController : public Component {
public:
    /// Those that size their own node run before those that arrange its children.
    virtual bool SizesOwnNode() const { return false; }
    virtual void Arrange(Axis axis) = 0;

    bool IsStale() const;
    void MarkFresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Inputs {
        std::uint32_t revision = 0;
        Vec2 size;
        Vec2 parentSize;

        bool operator==(const Inputs&) const = default;
    };

    Inputs CurrentInputs() const;

    std::optional<Inputs> arrangedFor;
};

} // namespace Platform
