#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Label;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::UI {
class ProgressBar;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class LevelPlay;

/// Shows a chain of two finds or more, and the time left to lengthen it. Bells ring softly for as long as it shows.
class ComboView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(const LevelPlay& play);

private:
    void OnEnable() override;
    void OnDisable() override { bells.Restart(); }

    void ComboChanged(int combo);
    void Shake();

    Ref<UI::ProgressBar> timeBar;
    Ref<Label> comboText;
    Ref<Node> comboBarTransform;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    CancellationSource bells;
    Tween shake;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
