#pragma once

#include "core/util/Prelude.h"
#include "platform/ui/Canvas.h"

namespace Com::Pelvanto::Nyra::UI {

/// Gives the canvas on its node the same height on every device.
class UIScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    /// How much a copy of an interface element must be scaled to match it.
    float CurrentScale() const { return 1; }

private:
    void OnStart() override;

    float mobileY = Canvas::DefaultReferenceHeight;
};

} // namespace Com::Pelvanto::Nyra::UI
