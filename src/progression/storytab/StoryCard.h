#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::UI::Animation {
class PanelFadeAnimator;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

/// A card in the story tab's row. Cards are pooled, so each is initialised many times.
class StoryCard : public Component {
public:
    void Describe(Fields& fields) override;

    UI::Animation::PanelFadeAnimator& GetPanelFadeAnimator() const { return *panelFadeAnimator; }

    /// Called by the pool, and by the tab as it opens and closes.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    Ref<UI::Animation::PanelFadeAnimator> panelFadeAnimator;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
