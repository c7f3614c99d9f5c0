/*
 * Keeps sizes and positions up to date through the enabled controllers. Each frame, Run fits the
 * canvases and then looks for stale controllers; each one found has the tree rebuilt from the
 * highest node it can affect. Rebuild collects the controllers below that node, arranges widths,
 * then heights, and marks them fresh. Measure is what controllers use to ask a node for its size.
 */
#include "platform/ui/Layout.h"

#include "platform/async/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Fields.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform {

namespace {

/// A controller can resize what another one measured; more rounds than this wait for the next frame.
constexpr int MaxRounds = 4;

void Override(LayoutSize& size, const LayoutSize& wish) {
    for (const auto member : {&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible}) {
        // A negative member means no wish, so the value from the weaker source stays.
        if (wish.*member >= 0.0F) {
            size.*member = wish.*member;
        }
    }
}

/// Parents before children, and on one node those that size it first.
void Collect(Node& node, std::vector<LayoutController*>& found) {
    const auto first = std::ssize(found);
    for (const auto& component : node.GetComponents()) {
        if (auto* controller = Cast<LayoutController>(*component); controller && controller->IsEnabled()) {
            // A controller that sizes its own node goes in front of this node's others but behind
            // those of its ancestors, so the children are arranged within the final size.
            found.insert(controller->SizesOwnNode() ? found.begin() + first : found.end(), controller);
        }
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf()) {
            Collect(*child, found);
        }
    }
}

/// The highest node that a change of this one can resize.
Node& LayoutRoot(Node& node) {
    Node* root = &node;
    // A parent group measures its children, so a change here can alter its size too; the climb
    // ends at the first parent without an enabled group.
    while (root->Parent() && root->Parent()->GetEnabled<LayoutGroup>()) {
        root = root->Parent();
    }
    return *root;
}

} // namespace

Layout::Layout() {
    FrameLoop::Get().On(Phase::Layout).Subscribe(*this, [this] { Run(); });
}

void Layout::Rebuild(Node& node) {
    std::vector<LayoutController*> found;
    Collect(node, found);
    for (const Axis axis : {AxisX, AxisY}) {
        for (LayoutController* controller : found) {
            controller->Arrange(axis);
        }
    }
    // Marked only after both axes, since arranging changes the very sizes and revisions that the
    // snapshot records.
    for (LayoutController* controller : found) {
        controller->MarkFresh();
    }
}

LayoutSize Layout::Measure(Node& node, Axis axis) {
    LayoutSize size{0.0F, 0.0F, 0.0F};
    if (const auto* group = node.GetEnabled<LayoutGroup>()) {
        Override(size, group->Measure(axis));
    } else if (auto* graphic = node.GetEnabled<Graphic>()) {
        size.preferred = axis == AxisX ? graphic->PreferredWidth() : graphic->PreferredHeight(node.Size().x);
    }
    if (const auto* element = node.GetEnabled<LayoutElement>()) {
        // Applied last, so the element's wishes win over those of the group or graphic.
        Override(size, element->Size(axis));
    }
    // A minimum of 80 with a preferred size of 50 gives a preferred size of 80.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void Layout::Add(LayoutController& controller) {
    controllers.emplace_back(&controller);
}

void Layout::Remove(LayoutController& controller) {
    std::erase_if(controllers, [&](const auto& entry) { return !entry || entry.Get() == &controller; });
}

void Layout::Run() {
    // Canvases come first, as a changed canvas size can make controllers stale.
    EventSystem::Get().FitCanvases();
    for (int round = 0; round < MaxRounds && RebuildStale(); ++round) {
    }
}

bool Layout::RebuildStale() {
    bool rebuilt = false;
    // An index stays valid if Add grows the list during a rebuild, where an iterator might not.
    for (std::size_t index = 0; index < controllers.size(); ++index) {
        if (const auto controller = controllers[index]; controller && controller->IsStale()) {
            // This may also freshen controllers further on in the list, which are then skipped.
            Rebuild(LayoutRoot(controller->GetNode()));
            rebuilt = true;
        }
    }
    return rebuilt;
}

} // namespace Platform
