#pragma once

#include "platform/async/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

#include <map>

namespace Platform {

/// What an Animator's track changes. Position and rotation are added to the pose that the node had when the animator
/// first moved it, and scales multiply it. Alpha is that of the node's graphic or sprite renderer.
enum class AnimatedProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
NYRA_ENUM(AnimatedProperty, X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha)

/// Plays named states of keyed curves while it is enabled.
///
///     Animator: {initial: Idle, states: {Idle: {loop: true, tracks: [{node: Flame, property: Scale, keys: [[0, 1],
///     ...]}]}}}
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the state from its beginning. Throws when there is no such state.
    void Play(const std::string& name);

    bool HasState(const std::string& name) const { return states.contains(name); }

    /// Empty when a state has ended and named no next one.
    const std::string& CurrentState() const { return current; }

private:
    struct Track {
        Ref<Node> node;
        AnimatedProperty property = AnimatedProperty::X;
        Curve keys;

        void Describe(Fields& fields);
    };

    struct State {
        std::vector<Track> tracks;
        bool loop = false;
        std::string next;

        void Describe(Fields& fields);
        float Length() const;
    };

    struct RestPose {
        Vec2 position;
        Vec3 scale;
        float rotation;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void Enter(std::string name);
    void Show(const State& state, float at);
    void Apply(Node& node, AnimatedProperty property, float value);

    std::map<std::string, State> states;
    std::string initial;
    Clock clock = Clock::Scaled;
    /// Seconds into the initial state at which it starts, to keep copies out of step.
    float offset = 0;

    std::string current;
    float time = 0;
    std::map<const Node*, RestPose> restPoses;
};

} // namespace Platform
