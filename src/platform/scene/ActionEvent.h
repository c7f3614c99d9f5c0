#pragma once

#include "platform/async/Subject.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T>
struct FieldTraits;

/// An event with two kinds of listener. Those that a template set run first, are cloned, and can be switched off by
/// index; those added at run time are never cloned.
///
/// In a template it is a list of "Node.Action", or of "Action" alone for the nearest ancestor that has it.
class ActionEvent {
public:
    template <class Handler>
    Subscription Subscribe(Lifetime& lifetime, Handler handler) const {
        return subscribers.Subscribe(lifetime, std::move(handler));
    }

    /// Ends the run-time subscriptions.
    void RemoveAllListeners() { subscribers.Clear(); }

    int TemplateListenerCount() const { return static_cast<int>(listeners.size()); }
    void SetTemplateListenerEnabled(int index, bool enabled) { listeners.at(index).enabled = enabled; }

    void Invoke();

private:
    friend struct FieldTraits<ActionEvent>;

    struct Listener {
        Ref<Component> target;
        std::string action;
        bool enabled = true;
    };

    std::vector<Listener> listeners;
    Subject<> subscribers;
};

} // namespace Platform
