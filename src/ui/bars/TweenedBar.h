#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Com::Pelvanto::Nyra::UI {

/// A value within a range that is shown somehow and can glide to another. Values are clamped to the range.
class TweenedBar : public Component {
public:
    float Min() const { return min; }
    float Max() const { return max; }
    float Current() const { return currentValue; }

    void ArrangeBarImmediately(float value);
    /// Glides from where the bar is, replacing any glide that runs. Throws when the token is cancelled already; a later
    /// cancellation leaves the picture where it stands, and `Current` at the target.
    Task<> ArrangeBar(float value, float duration, std::function<void(float)> onUpdate = {},
                      CancellationToken token = {});

protected:
    void SetRange(float newMin, float newMax, float value);
    float Fraction(float value) const { return InverseLerp(min, max, value); }
    /// Shows `value` on its way to `finalValue`.
    virtual void Show(float value, float finalValue) = 0;

    Clock clock = Clock::Scaled;

private:
    /// Ends the glide that runs, without its last step.
    void Supersede();

    float min = 0;
    float max = 1;
    float currentValue = 0;
    Tween tween;
    int glide = 0;
};

} // namespace Com::Pelvanto::Nyra::UI
