#pragma once

#include "platform/ui/Image.h"
#include "ui/bars/TweenedBar.h"

namespace Com::Pelvanto::Nyra::UI {

/// Shows a value as the fill amount of an image.
class FillProgressBar final : public TweenedBar {
public:
    void Describe(Fields& fields) override;
    void Initialize(float min, float max, float value) { SetRange(min, max, value); }

private:
    void Show(float value, float finalValue) override;

    Ref<Image> fillImage;
    /// The most that is shown short of the maximum, so that nearly full never looks full.
    float visualMax = 1;
};

} // namespace Com::Pelvanto::Nyra::UI
