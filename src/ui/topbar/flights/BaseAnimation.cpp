/*
 * Supplies the steps that flights in both directions share. A caller first puts this node on the
 * counter with Layout, then places the flight's other end with PlaceFlat, and then awaits Fly.
 */
#include "ui/topbar/flights/BaseAnimation.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::TopBar {

void BaseAnimation::Describe(Fields& fields) {
    fields.Required("targetTransform", targetTransform);
}

void BaseAnimation::Inject(Container& services) {
    services.Fill(soundController);
}

void BaseAnimation::Layout() {
    GetNode().SetPosition(targetTransform->Position());
}

void BaseAnimation::PlaceFlat(Node& node, Vec3 position) {
    // A local point of (3, 4, 7) becomes (3, 4, 0). The node must have a parent.
    node.SetLocalPosition(Vec3(Vec2(node.Parent()->ToLocal(position)), 0));
}

Task<> BaseAnimation::Fly(Economy::CurrencyType currency, Ref<ParticleSystem> particles, CancellationToken token) {
    PlaySoundFx(currency);
    particles->Play();
    // Play has to come before this wait, which would otherwise end at once with nothing playing
    // yet.
    co_await WaitWhile([particles] { return particles->IsPlaying(); }, token);
}

void BaseAnimation::PlaySoundFx(Economy::CurrencyType currency) {
    // A currency without a sound flies silently.
    if (const auto name = SoundSystem::Sounds::GetCurrencySound(currency)) {
        soundController->PlaySound(*name);
    }
}

} // namespace Com::Pelvanto::Nyra::TopBar
