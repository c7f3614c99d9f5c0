#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Node.h"
#include "platform/tween/Sequence.h"

/// Makes tweens. Each belongs to the thing that it changes, and takes its starting value when it begins.
namespace Platform::Tweens {

using Show = Function<void(float progress)>;

/// The general form: `begin` is called once, after the delay, and gives what shows each eased progress from 0 to 1.
Tween Make(Lifetime& owner, float seconds, Function<Show()> begin);

/// Anything with a getter and a setter.
template <class T, class Get, class Set>
Tween To(Lifetime& owner, Get get, Set set, T to, float seconds) {
    return Make(owner, seconds, [get, set = std::move(set), to]() -> Show {
        return
            [set, to, from = T(get())](float progress) { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); };
    });
}

inline Tween Number(Lifetime& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

/// Any component with Alpha and SetAlpha: a graphic, a canvas group, a sprite renderer.
template <class Target>
Tween Fade(Target& target, float to, float seconds) {
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, to, seconds);
}

/// Any component with GetColor and SetColor.
template <class Target>
Tween Tint(Target& target, Color to, float seconds) {
    return To(
        target, [&target] { return target.GetColor(); }, [&target](Color value) { target.SetColor(value); }, to,
        seconds);
}

/// Any component with FillAmount and SetFillAmount.
template <class Target>
Tween Fill(Target& target, float to, float seconds) {
    return To(
        target, [&target] { return target.FillAmount(); }, [&target](float value) { target.SetFillAmount(value); }, to,
        seconds);
}

Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween AnchorMove(Node& node, Vec2 to, float seconds);
Tween AnchorMoveX(Node& node, float to, float seconds);
Tween AnchorMoveY(Node& node, float to, float seconds);
Tween SizeDelta(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
/// Local angles, by plain difference: from 0 to 720 is two turns.
Tween Rotate(Node& node, Vec3 to, float seconds);
Tween Rotate(Node& node, float to, float seconds);

/// At an even speed along the Catmull-Rom curve from where the node is through `points`.
Tween Path(Node& node, std::vector<Vec3> points, float seconds);
Tween LocalPath(Node& node, std::vector<Vec3> points, float seconds);

/// A shake swings to alternate sides, dies away, and ends where it began.
struct Shake {
    float strength = 1;
    /// Swings a second.
    int vibrato = 10;
    /// By how many degrees a swing may stray from the opposite of the last.
    float randomness = 90;
};

/// About z.
Tween ShakeRotation(Node& node, float seconds, Shake shake);
Tween ShakeScale(Node& node, float seconds, Shake shake);

// For all the tweens that belong to `owner`, such as a node.
void Kill(Lifetime& owner);
void Complete(Lifetime& owner);
bool IsTweening(const Lifetime& owner);

} // namespace Platform::Tweens
