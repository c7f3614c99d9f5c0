/*
 * Joins a star's progress bar with its particles, sound and shake. Initialize, Tween and FinalView
 * each move the bar and then let GlitterIfFull compare the same candy with the bar's maximum.
 * Shake is separate: the owner calls it once the star is earned, and it changes neither the bar
 * nor the glitter.
 */
#include "ui/bars/StarView.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(StarView)

void StarView::Describe(Fields& fields) {
    fields.Required("starProgressBar", starProgressBar);
    fields.Optional("fillParticle", fillParticle);
    fields.Optional("activeParticle", activeParticle);
    fields.Optional("strength", strength);
    fields.Optional("vibrato", vibrato);
    fields.Optional("randomness", randomness);
}

void StarView::Inject(Container& services) {
    services.Fill(soundController);
}

void StarView::Initialize(float current, float minScore, float maxScore) {
    // Sets the range first, because GlitterIfFull reads the bar's maximum.
    starProgressBar->Initialize(minScore, maxScore, current);
    GlitterIfFull(current);
}

Task<> StarView::Tween(float totalCandy, float time, CancellationToken token) {
    co_await starProgressBar->ArrangeBar(totalCandy, time, {}, std::move(token));
    // Not reached when the glide throws, so the glitter then stays as it was until FinalView
    // settles it.
    GlitterIfFull(totalCandy);
}

void StarView::FinalView(float current) {
    starProgressBar->ArrangeBarImmediately(current);
    GlitterIfFull(current);
}

void StarView::Shake() {
    constexpr float ShakeTime = 0.5F;
    // Only the burst of particles is optional; the sound and the shake come without it too.
    if (fillParticle) {
        fillParticle->Play();
    }
    soundController->PlaySound(SoundSystem::Sounds::Star);
    // Nothing waits for the shake, so StarScoreBar can fill the next star meanwhile.
    Tweens::ShakeRotation(GetNode(), ShakeTime, {strength, vibrato, randomness});
}

void StarView::Stop() {
    for (const auto& particles : {fillParticle, activeParticle}) {
        if (particles) {
            particles->Stop(true);
        }
    }
}

void StarView::GlitterIfFull(float candy) const {
    // The candy is the whole total, not the star's share: a star for 100 to 200 glitters at 200
    // and at 350, but not at 199.
    if (activeParticle && candy >= starProgressBar->Max()) {
        activeParticle->Play();
    } else if (activeParticle) {
        activeParticle->Stop();
    }
}

} // namespace Com::Pelvanto::Nyra::UI
