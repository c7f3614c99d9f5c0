/*
 * Poses nodes from keyed curves: each update advances the time, evaluates the tracks of the
 * current state and writes the values to their nodes. Apart from alpha, values are relative to a
 * rest pose recorded when a node is first touched, so offsets do not pile up over frames or
 * states. A state that does not loop hands over to its `next` once its longest track is over, and
 * a name that matches no state leaves the animator idle.
 */
#include "platform/tween/Animator.h"

#include "platform/render/Graphic.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(Animator)

void Animator::Track::Describe(Fields& fields) {
    fields.Required("node", node);
    fields.Required("property", property);
    fields.Required("keys", keys);
}

void Animator::State::Describe(Fields& fields) {
    fields.Optional("tracks", tracks);
    fields.Optional("loop", loop);
    fields.Optional("next", next);
}

// Tracks that end sooner hold their last value until then.
float Animator::State::Length() const {
    float length = 0;
    for (const Track& track : tracks) {
        length = std::max(length, track.keys.EndTime());
    }
    return length;
}

void Animator::Describe(Fields& fields) {
    fields.Required("states", states);
    fields.Optional("initial", initial);
    fields.Optional("clock", clock);
    fields.Optional("offset", offset);
}

void Animator::Play(const std::string& name) {
    if (!states.contains(name)) {
        throw std::invalid_argument("The animator has no state " + name);
    }
    // The first pose shows at once, not at the next update. Nodes that the new state does not
    // mention keep what was last written to them.
    Show(states.at(name), 0);
    Enter(name);
}

// A state other than the initial one goes on from where it stood.
void Animator::OnEnable() {
    // An entrance that was cut short starts afresh, not from its last frames.
    if (!initial.empty() && (current.empty() || current == initial)) {
        Play(initial);
        // This must follow Play, which sets the time to 0.
        time = offset;
    }
}

void Animator::OnUpdate() {
    const auto found = states.find(current);
    if (found == states.end()) {
        return;
    }
    const State& state = found->second;
    const float length = state.Length();
    time += FrameLoop::Get().DeltaTime(clock);
    if (state.loop && length > 0) {
        time = Repeat(time, length);
    }
    Show(state, time);
    // The final pose has been shown by now. Time beyond the end is dropped, because Enter starts
    // the next state at 0.
    if (!state.loop && time >= length) {
        Enter(state.next);
    }
}

void Animator::Enter(std::string name) {
    time = 0;
    current = std::move(name);
}

void Animator::Show(const State& state, float at) {
    for (const Track& track : state.tracks) {
        if (track.node) {
            Apply(*track.node, track.property, track.keys.Evaluate(at));
        }
    }
}

void Animator::Apply(Node& node, AnimatedProperty property, float value) {
    const RestPose now{node.AnchoredPosition(), node.LocalScale(), node.LocalRotation()};
    // An existing entry is left alone, so a rest X of 100 and a value of 20 give 120 in every
    // frame. `now` supplies the axes that the property does not drive, which lets X and Y tracks
    // share a node.
    const RestPose& rest = restPoses.try_emplace(&node, now).first->second;
    switch (property) {
    case AnimatedProperty::X:
        return node.SetAnchoredPosition({rest.position.x + value, now.position.y});
    case AnimatedProperty::Y:
        return node.SetAnchoredPosition({now.position.x, rest.position.y + value});
    case AnimatedProperty::Rotation:
        return node.SetLocalRotation(rest.rotation + value);
    case AnimatedProperty::Scale:
        return node.SetLocalScale(rest.scale * value);
    case AnimatedProperty::ScaleX:
        return node.SetLocalScale({rest.scale.x * value, now.scale.y, now.scale.z});
    case AnimatedProperty::ScaleY:
        return node.SetLocalScale({now.scale.x, rest.scale.y * value, now.scale.z});
    case AnimatedProperty::Alpha:
        // A graphic takes precedence over a sprite renderer, and a node with neither is left as it
        // is.
        if (auto* graphic = node.Get<Graphic>()) {
            graphic->SetAlpha(value);
        } else if (auto* renderer = node.Get<SpriteRenderer>()) {
            renderer->SetAlpha(value);
        }
    }
}

} // namespace Platform
