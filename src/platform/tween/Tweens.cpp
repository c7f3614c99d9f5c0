/*
 * Builds tweens of node properties out of one primitive, Make, which wraps a `begin` function in a
 * recycled core and hands it to the frame loop. The starting value is read inside `begin`, so
 * after the delay and not when the tween is made. Whole moves a full vector and Axis one component
 * of it; paths and shakes are first laid out as a Polyline and then looked up by progress. Kill,
 * Complete and IsTweening find tweens again through their owner.
 */
#include "platform/tween/Tweens.h"

#include "platform/math/Random.h"

namespace Platform::Tweens {
namespace {

using Detail::TweenCore;

class ValueTween final : public TweenCore {
public:
    explicit ValueTween(Function<Tweens::Show()> begin) : begin(std::move(begin)) {}

private:
    void Begin() override {
        // A subscriber to `started` runs just before this and may have stopped the tween; `show`
        // then stays empty, and Seek shows nothing more.
        if (!IsStopped()) {
            show = begin();
        }
    }

    // Seek rewinds only from a position past the delay, so `begin` has filled `show` before the
    // first call.
    void Show(float progress) override { show(progress); }

    Function<Tweens::Show()> begin;
    Tweens::Show show;
};

/// One of a node's vectors.
template <class T>
struct Property {
    T (Node::*get)() const;
    void (Node::*set)(T);
};

constexpr Property<Vec3> WorldPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec3> LocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> AnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property<Vec2> Size{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr Property<Vec3> LocalScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<Vec3> LocalAngles{&Node::LocalAngles, &Node::SetLocalAngles};

template <class T>
Tween Whole(Node& node, Property<T> property, T to, float seconds) {
    // The bound calls keep a plain pointer to the node, which is also the owner that the tween is
    // handed to.
    return To(node, std::bind_front(property.get, &node), std::bind_front(property.set, &node), to, seconds);
}

template <class T>
Tween Axis(Node& node, Property<T> property, int axis, float to, float seconds) {
    const auto set = [&node, property, axis](float value) {
        // The vector is read afresh for each value, so that tweens on different axes of one
        // property can run together without undoing each other.
        T vector = (node.*property.get)();
        vector[axis] = value;
        (node.*property.set)(vector);
    };
    return To(node, [&node, property, axis] { return (node.*property.get)()[axis]; }, set, to, seconds);
}

/// A line through `points`, travelled so that each is reached at its share of `marks`.
struct Polyline {
    std::vector<Vec3> points;
    // Running totals, one for each point: a first point followed by steps of 2 and 3 gives 0, 2,
    // 5.
    std::vector<float> marks;

    void Add(Vec3 point, float step) {
        points.push_back(point);
        // The first mark is 0 whatever its step, so that progress 0 falls on the first point.
        marks.push_back(marks.empty() ? 0 : marks.back() + step);
    }

    Vec3 At(float progress) const {
        // With marks 0, 2, 5, progress 0.6 gives mark 3, which lies a third of the way from the
        // second point to the third.
        const float mark = progress * marks.back();
        const size_t next = std::ranges::upper_bound(marks, mark) - marks.begin();
        // Progress 1, or an ease that overshoots, runs off the marks and is held at an end point.
        // It also covers a line of no length, whose marks are all 0.
        if (next == 0 || next == marks.size()) {
            return next == 0 ? points.front() : points.back();
        }
        // The upper bound is strictly greater than `mark`, so the two marks differ even where
        // points coincide.
        return Lerp(points[next - 1], points[next], InverseLerp(marks[next - 1], marks[next], mark));
    }
};

// Needs at least one knot, which Follow provides by putting the node's own place first. A single
// knot gives a line of one point.
Polyline CatmullRom(const std::vector<Vec3>& knots) {
    constexpr int StepsBetweenKnots = 16;
    Polyline line;
    line.Add(knots.front(), 0);
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vec3& from = knots[i];
        const Vec3& to = knots[i + 1];
        // An inner knot takes half the difference of its neighbours as its tangent, the same for
        // both segments that meet there, so the curve has no corner. The end knots lack a
        // neighbour and use the straight difference.
        const Vec3 leaving = i > 0 ? (to - knots[i - 1]) / 2.0F : to - from;
        const Vec3 arriving = i + 2 < knots.size() ? (knots[i + 2] - from) / 2.0F : to - from;
        for (int step = 1; step <= StepsBetweenKnots; ++step) {
            const float t = static_cast<float>(step) / StepsBetweenKnots;
            // A cubic Hermite segment: t = 1 gives exactly `to`, and t = 0.5 gives the midpoint
            // plus an eighth of `leaving - arriving`.
            const Vec3 point =
                glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
            // Marking points by distance, not by `t`, is what keeps the speed even between knots
            // that lie unequally far apart.
            line.Add(point, glm::distance(point, line.points.back()));
        }
    }
    return line;
}

/// Offsets that swing within `axes`, in the plane of x and y; z swings like x.
Polyline Swings(float seconds, Shake shake, Vec3 axes) {
    // At least two swings, since the reach below divides by `count - 1`. A vibrato of 10 over half
    // a second gives 5.
    const int count = std::max(2, ToInt(static_cast<float>(shake.vibrato) * seconds));
    Random& random = Random::Get();
    Polyline line;
    line.Add(Vec3(0), 0);
    float degrees = random.Range(0.0F, 360.0F);
    for (int i = 0; i < count; ++i) {
        // For 5 swings the reach is 1, 0.75, 0.5, 0.25 and 0 times the strength, so the last point
        // is the resting place.
        const float reach = shake.strength * static_cast<float>(count - 1 - i) / static_cast<float>(count - 1);
        const float angle = glm::radians(degrees);
        // Marks one apart give each swing the same time, however far it reaches.
        line.Add(Vec3(std::cos(angle), std::sin(angle), std::cos(angle)) * axes * reach, static_cast<float>(i + 1));
        // Half a turn puts the next swing on the opposite side, give or take the randomness.
        degrees += 180 + random.Range(-shake.randomness, shake.randomness);
    }
    return line;
}

Tween Follow(Node& node, Property<Vec3> property, std::vector<Vec3> points, float seconds) {
    return Make(node, seconds, [&node, property, points = std::move(points)]() mutable -> Show {
        // Changes the captured points, which is sound because a tween begins only once, even when
        // it loops or is rewound.
        points.insert(points.begin(), (node.*property.get)());
        return
            [&node, property, line = CatmullRom(points)](float progress) { (node.*property.set)(line.At(progress)); };
    });
}

Tween Swing(Node& node, Property<Vec3> property, Polyline offsets, float seconds) {
    const auto begin = [&node, property, offsets = std::move(offsets)]() -> Show {
        // The swings are drawn at random when the tween is made, but the rest value is read when
        // it begins. Offsets are added to that value and not to the current one, so they do not
        // pile up.
        return [&node, property, offsets, rest = (node.*property.get)()](float progress) {
            (node.*property.set)(rest + offsets.At(progress));
        };
    };
    // Replaces the ease that Make sets, which would crowd the swings together at the start.
    return Make(node, seconds, begin).SetEase(Ease::Linear);
}

} // namespace

Tween Make(Lifetime& owner, float seconds, Function<Show()> begin) {
    const auto core = Detail::MakeRecycled<ValueTween>(std::move(begin));
    // A negative length counts as 0, and such a tween shows its end on the first frame after its
    // delay.
    core->duration = std::max(seconds, 0.0F);
    // The frame loop's subscription keeps the core alive while the owner gets only a weak
    // reference, so the returned Tween may be dropped.
    core->Run(owner);
    return Tween(core).SetEase(Ease::OutQuad);
}

Tween Move(Node& node, Vec3 to, float seconds) {
    return Whole(node, WorldPosition, to, seconds);
}
Tween MoveY(Node& node, float to, float seconds) {
    return Axis(node, WorldPosition, 1, to, seconds);
}
Tween LocalMove(Node& node, Vec3 to, float seconds) {
    return Whole(node, LocalPosition, to, seconds);
}
Tween LocalMoveY(Node& node, float to, float seconds) {
    return Axis(node, LocalPosition, 1, to, seconds);
}
Tween AnchorMove(Node& node, Vec2 to, float seconds) {
    return Whole(node, AnchoredPosition, to, seconds);
}
Tween AnchorMoveX(Node& node, float to, float seconds) {
    return Axis(node, AnchoredPosition, 0, to, seconds);
}
Tween AnchorMoveY(Node& node, float to, float seconds) {
    return Axis(node, AnchoredPosition, 1, to, seconds);
}
Tween SizeDelta(Node& node, Vec2 to, float seconds) {
    return Whole(node, Size, to, seconds);
}
Tween Scale(Node& node, Vec3 to, float seconds) {
    return Whole(node, LocalScale, to, seconds);
}
Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}
Tween ScaleX(Node& node, float to, float seconds) {
    return Axis(node, LocalScale, 0, to, seconds);
}
Tween Rotate(Node& node, Vec3 to, float seconds) {
    return Whole(node, LocalAngles, to, seconds);
}
Tween Rotate(Node& node, float to, float seconds) {
    // Axis 2 is z, the turn within the plane of the screen for an unrotated node.
    return Axis(node, LocalAngles, 2, to, seconds);
}

Tween Path(Node& node, std::vector<Vec3> points, float seconds) {
    return Follow(node, WorldPosition, std::move(points), seconds);
}

Tween LocalPath(Node& node, std::vector<Vec3> points, float seconds) {
    return Follow(node, LocalPosition, std::move(points), seconds);
}

Tween ShakeRotation(Node& node, float seconds, Shake shake) {
    return Swing(node, LocalAngles, Swings(seconds, shake, {0, 0, 1}), seconds);
}

Tween ShakeScale(Node& node, float seconds, Shake shake) {
    return Swing(node, LocalScale, Swings(seconds, shake, Vec3(1)), seconds);
}

void Kill(Lifetime& owner) {
    for (const auto& tween : owner.All<TweenCore>()) {
        // Leaves the values where they are and does not publish `completed`.
        tween->Stop();
    }
}

void Complete(Lifetime& owner) {
    for (const auto& tween : owner.All<TweenCore>()) {
        // A tween still in its delay begins here as well, so its start is published and its end
        // value shown.
        tween->Complete();
    }
}

bool IsTweening(const Lifetime& owner) {
    // Tweens waiting out their delay count as running. With no tweens at all the answer is false.
    return !std::ranges::all_of(owner.All<TweenCore>(), &TweenCore::IsStopped);
}

} // namespace Platform::Tweens
