/*
 * Runs the listeners of an event, reads them from a template and hands them on to clones. A
 * listener is kept as a component and an action's name, and the name is looked up at each Invoke,
 * so a clone needs only another target, not another callable.
 */
#include "platform/scene/ActionEvent.h"

#include "platform/scene/Fields.h"

namespace Platform {
namespace {

Component* FindTarget(const Node& node, std::string_view action) {
    for (const auto& component : node.GetComponents()) {
        if (Fields::Of(*component).FindAction(action)) {
            return component.get();
        }
    }
    return nullptr;
}

} // namespace

void ActionEvent::Invoke() {
    for (const Listener& listener : listeners) {
        if (listener.enabled && listener.target) {
            Log::Guarded(Fields::Of(*listener.target).FindAction(listener.action));
        }
    }
    subscribers.Publish();
}

void FieldTraits<ActionEvent>::Read(ActionEvent& event, const Json& json, ReadContext& context) {
    for (const std::string& text : ReadAs<std::vector<std::string>>(json, context)) {
        // The last dot divides: "Panel.Door.Open" seeks the action Open at Panel.Door, while
        // "Open" alone is sought at "." and then at "..".
        const size_t dot = text.rfind('.');
        const bool namesNode = dot != std::string::npos;
        const std::string action = namesNode ? text.substr(dot + 1) : text;
        const auto hasAction = [&action](const Node& node) { return FindTarget(node, action) != nullptr; };
        const Node* node = context.FindNode(namesNode ? text.substr(0, dot) : ".", hasAction);
        if (node == nullptr && !namesNode) {
            node = context.FindNode("..", hasAction);
        }
        if (node == nullptr) {
            context.Fail(fmt::format("there is no action \"{}\"", text));
        }
        event.listeners.push_back({FindTarget(*node, action), action});
    }
}

void FieldTraits<ActionEvent>::Copy(ActionEvent& to, const ActionEvent& from, Cloner& cloner) {
    to.listeners = from.listeners;
    for (ActionEvent::Listener& listener : to.listeners) {
        // A target outside the cloned subtree, or a null one, stays as it was.
        listener.target = static_cast<Component*>(cloner.Remap(listener.target.Get()));
    }
}

} // namespace Platform
