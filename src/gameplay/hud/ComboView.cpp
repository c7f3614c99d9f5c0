/*
 * Follows the combo and its remaining time from the level's play. A change of the combo switches
 * the whole view on or off, which in turn starts the bells in OnEnable and ends them in OnDisable,
 * so the sound needs no call of its own. From a combo of three on, each change also starts the
 * shake of the bar afresh.
 */
#include "gameplay/hud/ComboView.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "core/util/ProjectConstants.h"
#include "gameplay/scoring/LevelPlay.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/bars/ProgressBar.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr int LeastShown = 2;
constexpr int LeastShaken = 3;
constexpr float BellsVolume = 0.08F;

constexpr float ShakeSeconds = 1;
constexpr Tweens::Shake Wobble{.strength = 10};
constexpr float SwollenScale = 1.1F;
constexpr float SwellSeconds = 0.3F;
constexpr float SettleSeconds = 0.5F;
constexpr Color Shaking{0.97F, 1, 0.36F, 1};
constexpr Color Settling{1, 0.49F, 0.36F, 1};
constexpr Color Resting{1, 1, 1, 1};

} // namespace

NYRA_COMPONENT(ComboView)

void ComboView::Describe(Fields& fields) {
    fields.Required("timeBar", timeBar);
    fields.Required("comboText", comboText);
    fields.Required("comboBarTransform", comboBarTransform);
}

void ComboView::Inject(Container& services) {
    services.Fill(soundController);
}

void ComboView::Initialize(const LevelPlay& play) {
    timeBar->Initialize(0, Util::Constants::ProjectConstants::ComboTime, 0);
    play.Combo().Subscribe(*this, [this](int combo) { ComboChanged(combo); });
    play.ComboTime().Subscribe(*this, [this](float time) { timeBar->ArrangeBarImmediately(time); });
}

void ComboView::OnEnable() {
    soundController->PlaySound({SoundSystem::Sounds::Bells, true, BellsVolume}, bells.Token());
}

void ComboView::ComboChanged(int combo) {
    // A combo of 1 hides the view, 2 shows it at rest, and 3 shows and shakes it.
    SetActive(combo >= LeastShown);
    comboText->SetText(fmt::format("{}X", combo));
    if (combo >= LeastShaken) {
        Shake();
    }
}

void ComboView::Shake() {
    // Finishes the running sequence first, so that two of them do not turn and scale the same node
    // at once.
    shake.Complete();
    comboText->SetColor(Shaking);
    // The shake of 1 second and the swelling of 0.3 start together. The text takes its second
    // colour after 1 second, the bar is back at its size after 1.5, and then the text turns white.
    shake = Sequence(*this)
                .Append(Tweens::ShakeRotation(*comboBarTransform, ShakeSeconds, Wobble))
                .Join(Tweens::Scale(*comboBarTransform, SwollenScale, SwellSeconds))
                .AppendCallback([this] { comboText->SetColor(Settling); })
                .Append(Tweens::Scale(*comboBarTransform, 1, SettleSeconds))
                .AppendCallback([this] { comboText->SetColor(Resting); });
}

} // namespace Com::Pelvanto::Nyra::Gameplay
