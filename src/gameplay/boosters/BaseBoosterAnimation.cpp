/*
 * Plays one booster's presentation from burst to socket. Play takes the sequence from GetSequence,
 * which subclasses can extend, has AppendMove add the flight, waits for the whole, and then swaps
 * the model for the image in the holder. Initialize must have set the stage before, since the
 * flight reads the socket from it.
 */
#include "gameplay/boosters/BaseBoosterAnimation.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "gameplay/effects/MoveEffect.h"
#include "gameplay/hud/BoosterHolderView.h"
#include "platform/async/Wait.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float ShownScale = 250;
constexpr float SocketScale = 82;
constexpr float GrowSeconds = 0.3F;
constexpr Vec3 HalfTurn{0, -180, 0};
constexpr float HalfTurnSeconds = 0.2F;
constexpr float SecondsBeforeFlight = 0.2F;
constexpr float FlightSeconds = 0.3F;
constexpr double SecondsAfterFlight = 0.5;

} // namespace

NYRA_COMPONENT(BaseBoosterAnimation)

void BaseBoosterAnimation::Describe(Fields& fields) {
    fields.Required("boosterType", boosterType);
    fields.Required("burstEffect", burstEffect);
    fields.Required("model", model);
    fields.Required("moveEffect", moveEffect);
}

void BaseBoosterAnimation::Inject(Container& services) {
    services.Fill(soundController);
}

Task<> BaseBoosterAnimation::Play() {
    // Shrunk before the object becomes active, so the model does not flash up at its old size.
    model->SetLocalScale(0);
    SetActive(true);
    burstEffect->Play();
    soundController->PlaySound(SoundSystem::Sounds::Found);
    co_await AppendMove(GetSequence());
    model->SetActive(false);
    stage.boosterHolderView->ShowImage(boosterType);
    co_await Delay(SecondsAfterFlight);
    SetActive(false);
}

// Growing takes 0.3 s; the two half turns of 0.2 s each run beside it and end at 0.4 s.
Sequence BaseBoosterAnimation::GetSequence() {
    return Sequence(*this)
        .Append(Tweens::Scale(*model, ShownScale, GrowSeconds))
        .Join(Tweens::Rotate(*model, HalfTurn, HalfTurnSeconds).SetEase(Ease::Linear).SetLoops(2));
}

// The socket's position is read while the sequence is built, not at take-off. The trail and the
// model both get FlightSeconds, so that they arrive together.
Sequence BaseBoosterAnimation::AppendMove(const Sequence& sequence) {
    const Vec3 socket = stage.boosterHolderView->GetPosition(boosterType);
    return sequence.AppendInterval(SecondsBeforeFlight)
        .AppendCallback(
            [this, socket] { moveEffect->Move(Vec2(0), [socket] { return socket; }, FlightSeconds).Forget(); })
        .Append(Tweens::Move(*model, socket, FlightSeconds).SetEase(Ease::Linear))
        .Join(Tweens::Scale(*model, SocketScale, FlightSeconds));
}

} // namespace Com::Pelvanto::Nyra::Gameplay
