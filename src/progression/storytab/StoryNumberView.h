#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

/// One number in the strip of stories.
class StoryNumberView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both count from 0. A number outside 0 to `max` is hidden.
    void SetNumber(int number, int max) const;

private:
    Ref<Label> numberText;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
