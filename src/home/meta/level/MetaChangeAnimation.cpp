/*
 * Sweeps a mask upwards over one object or a whole room, so that the old look gives way to the
 * new. Both public methods play a sound and hand their views to Change, which puts the two looks
 * on opposite sides of the mask and measures them. Move then carries mask and particles across
 * that area, and Change finally removes the masking and leaves the fixed look alone.
 */
#include "home/meta/level/MetaChangeAnimation.h"

#include "content/audio/ISoundController2d.h"
#include "platform/async/Wait.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::MetaGame {

namespace {

constexpr float SecondsPerUnit = 0.2F;
constexpr float TrailHeight = 0.4F;
constexpr float TrailDensity = 15;
constexpr double AfterglowSeconds = 0.3;

/// Gives `area` grown to hold the look.
Rect Mask(Node& look, MaskInteraction interaction, Rect area = {}) {
    for (SpriteRenderer* sprite : look.GetAllInChildren<SpriteRenderer>(true)) {
        sprite->SetMaskInteraction(interaction);
        area = area.Union(sprite->Bounds());
    }
    return area;
}

} // namespace

NYRA_COMPONENT(MetaChangeAnimation)

void MetaChangeAnimation::Describe(Fields& fields) {
    fields.Required("mover", mover);
    fields.Required("mask", mask);
    fields.Required("moveParticle", moveParticle);
    fields.Required("objectSound", objectSound);
    fields.Required("roomSound", roomSound);
}

void MetaChangeAnimation::Inject(Container& services) {
    services.Fill(soundController);
}

Task<> MetaChangeAnimation::AnimateObject(MetaGameTargetObjectView& view) {
    // Hidden now, as ShowFixed would do it only after the sweep.
    view.MenuTarget().SetActive(false);
    soundController->PlaySound(objectSound);
    return Change({view}, view.OldView().Position());
}

Task<> MetaChangeAnimation::AnimateAll(MetaGameLevelHolder& holder) {
    soundController->PlaySound(roomSound);
    return Change(holder.StaticObjects(), holder.GetNode().Position());
}

Task<> MetaChangeAnimation::Change(std::vector<Ref<MetaGameBaseObjectView>> views, Vec2 origin) {
    // Starts as a unit square around the origin, so the area has a size even when no sprite adds
    // to it.
    Rect area = Rect::FromCenter(origin, Vec2(1));
    for (const auto& view : views) {
        // Both looks must be active during the sweep; the mask decides which of them is seen
        // where.
        view->FixedView().SetActive(true);
        area = Mask(view->OldView(), MaskInteraction::VisibleInside, area);
        area = Mask(view->FixedView(), MaskInteraction::VisibleOutside, area);
    }
    co_await Move(area);
    for (const auto& view : views) {
        // Masking is undone, or the fixed sprites would still depend on where the mask stands.
        Mask(view->GetNode(), MaskInteraction::None);
        view->ShowFixed();
    }
    co_await Delay(AfterglowSeconds);
    moveParticle->Stop();
}

Task<> MetaChangeAnimation::Move(Rect area) {
    mover->SetPosition(area.Center());
    mask->SetLocalScale(Vec3(area.Size(), 1));
    // Puts the particles just above the lower edge of the mask: for a height of 4, at 0.4 - 2 =
    // -1.6 from its centre.
    moveParticle->GetNode().SetLocalPosition(Vec2(0, TrailHeight - area.height / 2));
    moveParticle->Settings().box = {area.width, 0};
    // Wider areas get a denser trail: a width of 4 gives 4 / 2 * 15 = 30 particles per unit moved.
    moveParticle->Settings().rateOverDistance = area.width / 2 * TrailDensity;
    // Played only now, so that the jump to this place leaves no trail.
    co_await Yield(Phase::LastPostLateUpdate);
    moveParticle->Play();
    // Rising by its full height brings the lower edge of the mask to the former top, so nothing
    // old remains inside. The speed is constant across sizes: a height of 4 takes 0.8 seconds.
    co_await Tweens::MoveY(*mover, area.Center().y + area.height, area.height * SecondsPerUnit);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
