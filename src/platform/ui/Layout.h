#pragma once

#include "platform/async/Ambient.h"
#include "platform/async/Lifetime.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LayoutTypes.h"

namespace Platform {

class Canvas;
class LayoutController;
class Node;

/// The layout step of the frame: fits every canvas to its camera, then runs the controllers whose inputs changed.
class Layout : public Ambient<Layout>, public Owner {
public:
    Layout();

    /// Lays out a node and all below it now, for code that needs the result before the end of the frame.
    static void Rebuild(Node& node);
    /// What a node asks for, from its layout element, else its group, else its graphic. No member is negative.
    static LayoutSize Measure(Node& node, Axis axis);

    void Add(LayoutController& controller);
    void Remove(LayoutController& controller);
    /// Runs the step now.
    void Run();

private:
    bool RebuildStale();

    std::vector<Ref<LayoutController>> controllers;
};

} // namespace Platform
