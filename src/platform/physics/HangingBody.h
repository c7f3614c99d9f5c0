#pragma once

#include "platform/scene/Component.h"

class b2Body;  // NOLINT(readability-identifier-naming): the library names it.
class b2World; // NOLINT(readability-identifier-naming): the library names it.

namespace Platform {

/// Swings a body on a rope that hangs from this node, on scaled time. The links and the body are its children, each
/// placed in the template at the point that it hangs by.
class HangingBody final : public Component {
public:
    HangingBody();
    ~HangingBody() override;

    void Describe(Fields& fields) override;

    /// Acts on the body for one fixed step. Positive is anticlockwise.
    void AddTorque(float torque);
    /// Stops the body and the rope for good.
    void Freeze() { SetEnabled(false); }

private:
    struct Part {
        Ref<Node> node;
        b2Body* body;
    };

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void Hang(Node& node, Vec2 size, float partMass);

    std::vector<Ref<Node>> links;
    Ref<Node> body;
    /// Of the box, below the point it hangs by, that stands for the body.
    Vec2 bodySize{1};
    float mass = 1;
    float damping = 0.5F;

    std::unique_ptr<b2World> world;
    b2Body* lowest = nullptr;
    std::vector<Part> parts;
};

} // namespace Platform
