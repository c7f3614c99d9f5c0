/*
 * Shows a card as two sprites on a node that turns about its y axis. Both flips tween the angle
 * and pass each step to Turn, which sets the rotation and chooses the visible side together, so
 * the two stay in step. Found ends the card's part in the game: it stops reporting clicks and
 * shrinks away.
 */
#include "minigames/matchtwo/Card.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::MatchTwo {

namespace {

constexpr float FaceUp = 180;
constexpr float AnimationTime = 0.3F;
constexpr float FadeAnimationTime = 0.8F;
constexpr float SwellTime = 0.16F;
constexpr float SwellScale = 1.1F;

} // namespace

NYRA_COMPONENT(Card)

void Card::Describe(Fields& fields) {
    fields.Required("back", back);
    fields.Required("front", front);
    fields.Required("secret", secret);
}

void Card::Inject(Container& services) {
    services.Fill(soundController);
}

void Card::Initialize(SpritePtr backSprite, SpritePtr faceSprite, int pairId) {
    back->SetSprite(std::move(backSprite));
    front->SetSprite(std::move(faceSprite));
    id = pairId;
    isFound = false;
    Turn(0);
}

void Card::SetSecret(SpritePtr sprite) {
    secret->SetSprite(std::move(sprite));
}

void Card::Click() {
    if (!isFound) {
        onClick.Publish();
    }
}

Task<> Card::FlipFront() {
    return Flip(FaceUp);
}

Task<> Card::FlipBack() {
    return Flip(0);
}

void Card::Found() {
    // Set before the tweens, which are not awaited, so that clicks are already ignored while the
    // card vanishes.
    isFound = true;
    // The swell takes 0.16 seconds and the shrinking the other 0.64, so the scale reaches zero
    // just as the two fades of 0.8 seconds end.
    Sequence(*this)
        .Append(Tweens::Scale(GetNode(), SwellScale, SwellTime))
        .Append(Tweens::Scale(GetNode(), 0.0F, FadeAnimationTime - SwellTime));
    Tweens::Fade(*front, 0, FadeAnimationTime);
    Tweens::Fade(*secret, 0, FadeAnimationTime);
}

Task<> Card::Flip(float degrees) {
    soundController->PlaySound(Nyra::SoundSystem::Sounds::Flip);
    co_await Tweens::Number(*this, GetNode().LocalAngles().y, degrees, AnimationTime,
                            [this](float angle) { Turn(angle); });
}

void Card::Turn(float degrees) {
    GetNode().SetLocalAngles({0, degrees, 0});
    // The sides swap when the card is edge-on: at 90 degrees the back still shows, just past it
    // the face.
    const bool showsFace = degrees > FaceUp / 2;
    front->SetActive(showsFace);
    back->SetActive(!showsFace);
}

} // namespace Com::Pelvanto::MatchTwo
