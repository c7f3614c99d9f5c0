#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform {
namespace {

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

/// The "in" form of each family, in the order of the enumeration; the other two forms follow from it.
constexpr std::array Families = {Quad, Cubic, Expo, Back};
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
