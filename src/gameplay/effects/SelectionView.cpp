/*
 * Plays a sound and puts a fresh copy of the marker at the tapped point, so that the marks of
 * quick taps fade side by side and each destroys itself at the end.
 */
#include "gameplay/effects/SelectionView.h"

#include "content/audio/ISoundController2d.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float Volume = 0.8F;
constexpr float FadeSeconds = 0.5F;

} // namespace

NYRA_COMPONENT(SelectionView)

void SelectionView::Describe(Fields& fields) {
    fields.Required("marker", marker);
}

void SelectionView::Inject(Container& services) {
    services.Fill(soundController);
}

void SelectionView::Show(std::string_view sound, Vec2 point) {
    soundController->PlaySound({sound, false, Volume});
    SpriteRenderer& mark = Instantiate(*marker, GetNode());
    mark.GetNode().SetPosition(point);
    // InCubic keeps the mark strong at first: halfway through the half second only an eighth of
    // the fade is done.
    Tweens::Fade(mark, 0, FadeSeconds).SetEase(Ease::InCubic).OnComplete(mark, [&mark] { mark.GetNode().Destroy(); });
}

} // namespace Com::Pelvanto::Nyra::Gameplay
