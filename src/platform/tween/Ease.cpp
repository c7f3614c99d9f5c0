#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float Overshoot = 1.70158F;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Elastic(float t) {
    constexpr float Period = 0.3F;
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

/// Four arcs, each half as long as the next.
float Bounce(float t) {
    const float time = (1 - t) * 2.75F;
    const auto arc = [time](float peak, float halfWidth) { return halfWidth * halfWidth - Quad(time - peak); };
    return std::max({arc(0, 1), arc(1.5F, 0.5F), arc(2.25F, 0.25F), arc(2.625F, 0.125F)});
}

/// The "in" form of each family, in the order of the enumeration; the other two forms follow from it.
constexpr std::array Families = {Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};
constexpr int FormsInFamily = 3;

} // namespace

float Evaluate(Ease ease, float fraction) {
    if (ease == Ease::Linear || fraction <= 0 || fraction >= 1) {
        return std::clamp(fraction, 0.0F, 1.0F);
    }
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / FormsInFamily];
    switch (index % FormsInFamily) {
    case 0:
        return in(fraction);
    case 1:
        return 1 - in(1 - fraction);
    default:
        return fraction < 0.5F ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
    }
}

} // namespace Platform
