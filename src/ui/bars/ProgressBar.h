#pragma once

#include "ui/bars/TweenedBar.h"

namespace Com::Pelvanto::Nyra::UI {

/// Shows a value by sliding a bar in from the left, behind a mask.
class ProgressBar final : public TweenedBar {
public:
    void Describe(Fields& fields) override;
    void Initialize(float min, float max, float value, bool unscaledTime = false);

private:
    void Show(float value, float finalValue) override;

    Ref<Node> bar;
    float width = 0;
};

} // namespace Com::Pelvanto::Nyra::UI
