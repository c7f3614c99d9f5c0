#pragma once

#include "gameplay/picture/HiddenObjectView.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// An object that, as a target, stays out of the picture until another one has been found.
class ConditionalHiddenObjectView final : public HiddenObjectView {
public:
    void Describe(Fields& fields) override;
    void SetIsTarget(bool value) override;

private:
    void TargetUpdated();

    Ref<HiddenObjectView> condition;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
