#pragma once

#include "platform/inject/Service.h"
#include "platform/scene/Node.h"

namespace Platform {

class Fields;

/// A behaviour on a node. It is injected when it enters the world, created at its node's first activation, enabled,
/// and started before its first update. What it subscribes to or starts goes on while it is inactive, and ends when it
/// is destroyed. What a callback throws is logged.
///
/// Register each concrete class with NYRA_COMPONENT (Registry.h), so that templates can name it and clones copy it.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    /// Lists the fields that templates set and clones copy. The list must not depend on their values.
    virtual void Describe(Fields& /*fields*/) {}

    /// Takes the component's services, with `services.Fill(...)`. The fields are set by then.
    virtual void Inject(Container& /*services*/) {}

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && node->IsActive(); }

    /// The node's own SetActive.
    void SetActive(bool value) const { node->SetActive(value); }

    /// Takes the component off its node at the end of the frame.
    void DestroyComponent();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Called only if it was created. Its lifetime has ended; the nodes that go with it are still there.
    virtual void OnDestroy() {}

private:
    friend class Cloner;
    friend class Node;
    friend class World;

    /// Whether a per-frame callback is worth calling, and whether the world has it on its list.
    struct Ticking {
        bool wanted = true;
        bool listed = false;
    };

    // Override these to be called in every frame. Those that are not overridden take themselves off the list.
    virtual void OnFixedUpdate() { fixedUpdate.wanted = false; }
    virtual void OnUpdate() { update.wanted = false; }
    virtual void OnLateUpdate() { lateUpdate.wanted = false; }

    /// Makes the calls that are due after a change of the enabled flag or of the node's activity.
    void Refresh();

    Node* node = nullptr;
    Ticking fixedUpdate;
    Ticking update;
    Ticking lateUpdate;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

} // namespace Platform
