#pragma once

#include "core/util/Prelude.h"
#include "platform/text/Label.h"
#include "platform/tween/Tween.h"

namespace Com::Pelvanto::Nyra::TopBar {

/// Writes a time left into a label, counting through any long jump. A time that arrives during a count waits for its
/// end; only the latest is kept.
class TimeCounter final : public Owner {
public:
    /// `show` gets each time when its turn has come, and calls Write for those that belong in the label.
    explicit TimeCounter(std::function<void(float)> show) : show(std::move(show)) {}

    void Offer(float seconds);
    void Write(Label& label, float seconds);
    /// Forgets any count; the next one starts from `seconds`.
    void Reset(float seconds);

private:
    std::function<void(float)> show;
    float prevTime = 0;
    std::optional<float> waiting;
    bool isAnimating = false;
};

} // namespace Com::Pelvanto::Nyra::TopBar
