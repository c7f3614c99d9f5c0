/*
 * Places the bar for TweenedBar, which clamps and glides the value and calls Show for each
 * position on the way.
 */
#include "ui/bars/ProgressBar.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(ProgressBar)

void ProgressBar::Describe(Fields& fields) {
    fields.Required("bar", bar);
}

void ProgressBar::Initialize(float min, float max, float value, bool unscaledTime) {
    // Must come before SetRange, which calls Show at once and so needs the width.
    width = bar->Size().x;
    clock = unscaledTime ? Clock::Unscaled : Clock::Scaled;
    SetRange(min, max, value);
}

void ProgressBar::Show(float value, float /*finalValue*/) {
    // With a width of 200, a quarter of the range gives 50 - 200 = -150, and the full range gives
    // 0.
    bar->SetAnchoredPosition({width * Fraction(value) - width, 0});
}

} // namespace Com::Pelvanto::Nyra::UI
