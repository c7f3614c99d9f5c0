/*
 * Joins the keys with cubic Hermite pieces. The slope at a key is the harmonic mean of the slopes
 * on its two sides, or 0 where the direction turns, which keeps each piece between the values of
 * its two keys.
 */
#include "platform/tween/Curve.h"

#include "platform/scene/Fields.h"

namespace Platform {

float Curve::Evaluate(float time) const {
    // The first key later than `time`; 0 means before the curve, and the number of keys means at
    // or past its end.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (keys.empty()) {
        return 0;
    }
    if (next == 0 || next == keys.size()) {
        return next == 0 ? keys.front().value : keys.back().value;
    }
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // This term is 0 at both keys, so the slopes shape the way between them without moving its
    // ends.
    const float bend = span * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

float Curve::SlopeBetween(size_t index) const {
    return (keys[index + 1].value - keys[index].value) / (keys[index + 1].time - keys[index].time);
}

float Curve::SlopeAt(size_t index) const {
    const size_t last = keys.size() - 1;
    // A curve that ends where it began is joined smoothly there, for loops.
    const bool closed = keys.front().value == keys.back().value;
    // An end key lacks one neighbour. A closed curve borrows the slope from its other end, while
    // an open one uses its single slope twice, and the mean is then that slope.
    const size_t beforeFirst = closed ? last - 1 : 0;
    const size_t afterLast = closed ? 0 : last - 1;
    const float before = SlopeBetween(index > 0 ? index - 1 : beforeFirst);
    const float after = SlopeBetween(index < last ? index : afterLast);
    // Slopes of 1 and 3 give 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void FieldTraits<Curve>::Read(Curve& curve, const Json& json, ReadContext& context) {
    std::vector<Curve::Key> keys;
    for (const Vec2& key : ReadAs<std::vector<Vec2>>(json, context)) {
        // Equal times would make the slopes divide by zero.
        if (!keys.empty() && key.x <= keys.back().time) {
            context.Fail("the times of the keys must rise");
        }
        keys.push_back({key.x, key.y});
    }
    curve = Curve(std::move(keys));
}

} // namespace Platform
